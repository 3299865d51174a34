/*
 * Treats task_flags and need_feedback as bit sets in which a mode type is a mask, and finds a
 * mode's order field through the mode catalogue.
 */
#include "tasks/AudioDealInfo.h"

#include "tasks/ModelTypeInfo.h"

bool AudioDealInfo::hasModelType(int modelType) const {
    return (task_flags & modelType) != 0;
}

void AudioDealInfo::addModelType(int modelType) {
    task_flags |= modelType;
}

void AudioDealInfo::removeModelType(int modelType) {
    task_flags &= ~modelType;
    need_feedback &= ~modelType;
}

void AudioDealInfo::setModelOrder(int modelType, qint64 order) {
    // Where the catalogue names no order field for the mode, the call does nothing.
    if (const OrderField field = modelTypeInfo(modelType).orderField)
        this->*field = order;
}

bool AudioDealInfo::hasFeedback(int modelType) const {
    return (need_feedback & modelType) != 0;
}
