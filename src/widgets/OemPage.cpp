/*
 * Returns false and opens nothing unless `useOemSitePage` holds; a second setting picks `openUrl`
 * or `Pages` for the address.
 */
#include "widgets/OemPage.h"

#include "app/AppUrl.h"
#include "app/Desktop.h"
#include "app/Pages.h"

bool openOemPageIfUsed() {
    const AppUrl* urls = AppUrl::instance();
    if (!urls->useOemSitePage())
        return false;
    if (urls->useSysBrowseOemSitePage())
        openUrl(urls->oemProductPage());
    else
        Pages::instance()->browseUrl(urls->oemProductPage(), false);
    return true;
}
