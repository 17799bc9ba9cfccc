#include "Pen.h"

Pen::Pen(Form1 &form) : form_(form)
{
}
