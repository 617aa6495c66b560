#pragma once
// The received and returned cheque reports.
void RegistrarFormulariosRelatoriosCheques();
