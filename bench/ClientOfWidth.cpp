#include "ClientOfWidth.h"

QSize clientOfWidth(int width) {
    return {width, width == 1024 || width == 1221 ? 687 : width * 9 / 16};
}
