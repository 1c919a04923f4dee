// Precompiled for every test program: the widget headers, Qt Test, GoogleTest and the
// readable Qt printers every test file uses in failure messages.
#include "../../cmake/pch/widgets_pch.h"

#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qt_printers.h"
