#pragma once
// The engine's own exceptions.  Both carry one message text and nothing
// else; they derive from the program's general exception, so the error
// handler shows them as any other aborted operation.
#include "foundation/erros.h"

class EVAZaDFeException : public tMeuErro {
public:
  explicit EVAZaDFeException(QString mensagem) : tMeuErro(std::move(mensagem)) {}
  // The two ways the engine builds one.  The text is Unicode already, so
  // the conversion to native text that Create implies changes nothing.
  static EVAZaDFeException Create(const QString& mensagem) { return EVAZaDFeException(mensagem); }
  static EVAZaDFeException CreateDef(const QString& mensagem) { return EVAZaDFeException(mensagem); }
};

// The certificate does not let its private key be exported.
class EVAZaDFeExceptionNoPrivateKey : public EVAZaDFeException {
public:
  EVAZaDFeExceptionNoPrivateKey()
      : EVAZaDFeException(QStringLiteral("Certificado não permite Exportar Chave Privada.")) {}
  explicit EVAZaDFeExceptionNoPrivateKey(QString mensagem) : EVAZaDFeException(std::move(mensagem)) {}
};

// The NF-e component's own failures (an inconsistent document, a format
// that cannot carry it, a QR code without its CSC).
class EVAZaNFeException : public EVAZaDFeException {
public:
  using EVAZaDFeException::EVAZaDFeException;
};
