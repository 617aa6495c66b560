#pragma once
// The Portuguese heading and message of an error that reached the
// application, decided by the error's type (and SQLSTATE), never by its text.
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>

struct TraducaoErro {
  enum class Acao {
    Mostrar,           // show the message (logging it first when not recognised)
    CampoEmBranco,     // ask "Preencher o Campo" / "Cancelar Operação"
    ConferirTabelas,   // damaged table: forced schema check, log, show nothing
    SoRegistrar        // log only (a configuration file that cannot be written)
  };
  Acao acao = Acao::Mostrar;
  QString cabecalho = QStringLiteral("Erro nos dados");
  QString mensagem;
  // A known error: shown without a log entry.
  bool reconhecido = false;
  // CampoEmBranco: the field left empty, whose box takes the focus, and the
  // data set that refused it (when known).
  QString campo;
  QPointer<QObject> dataSet;
};

TraducaoErro TraduzirErro(std::exception_ptr erro);
// A failure a form caught itself (an e-mail it could not send): the
// translation's heading and text when the translation knows the failure,
// else the form's own heading over the failure's text.
TraducaoErro TraduzirErroCapturado(std::exception_ptr erro, const QString& cabecalho);
