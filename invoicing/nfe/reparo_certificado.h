#pragma once
// A certificate the component cannot use ("CRYPTO" in its error) is
// installed again through the company's fiscal-document settings, opened
// on their certificate page.
#include <functional>

class QWidget;
class FormNotaFiscal;

// The settings on the certificate page, over dono; true once the person
// confirmed them.  The main window's layer installs it at start-up.
using ReparoCertificadoNota = std::function<bool(QWidget& dono)>;
void InstalarReparoCertificadoNota(ReparoCertificadoNota reparo);

// The question; on Sim the settings; once confirmed, the notice, and true:
// the form is to close for the new certificate to take effect.
bool RepararCertificadoNota(FormNotaFiscal& f);
