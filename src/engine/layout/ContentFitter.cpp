/*
 * Describes the component's fields, one switch for each axis.
 */
#include "engine/layout/ContentFitter.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(ContentFitter, Component, horizontal, vertical);
