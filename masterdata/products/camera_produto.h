#pragma once
// The camera program of the program folder (DemoWebCam): started from the
// program folder as its working folder, by its path alone (no shell), and
// waited for while the windows keep painting.
#include <QString>

// The program as the register finds it in the program folder; empty when
// it is not there or cannot run.
QString CaminhoCameraProduto();
// The capture it left (the program folder's ImagemCapturada.jpg, which
// stays in place); empty when the program is missing or left none.
QString CapturarFotoCamera();
