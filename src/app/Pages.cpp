/*
 * Creates the one object at first use and never deletes it.
 */
#include "app/Pages.h"

Pages* Pages::instance() {
    static auto* const pages = new Pages;
    return pages;
}
