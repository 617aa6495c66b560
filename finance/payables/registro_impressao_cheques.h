#pragma once
// The printing of issued cheques and the issued cheques report.
void RegistrarFormulariosImpressaoCheques();
