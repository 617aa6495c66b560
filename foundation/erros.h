#pragma once
// Exceptions shared by the whole program.  The error translation tells them
// apart by type and SQLSTATE, never by parsing foreign message texts.
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <string>

// What a refused value should have been; the error translation words its
// message by it.
enum class ValorEsperado { Outro, Inteiro, Real, Data };

// Aborts an operation.  The text "SemMensagem" means the user was already
// told: the error handler shows and logs nothing for it.
class tMeuErro : public std::exception {
public:
  explicit tMeuErro(QString mensagem) : mensagem_(std::move(mensagem)), utf8_(mensagem_.toStdString()) {}
  const QString& Mensagem() const { return mensagem_; }
  bool Silencioso() const { return mensagem_ == QLatin1String("SemMensagem"); }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  QString mensagem_;
  std::string utf8_;
};

// Every failure of the data-set layer or the server.
class EDatabaseError : public std::exception {
public:
  enum class Tipo {
    Outro,
    CampoObrigatorio,    // a required field left empty (Campo names it)
    Conversao,           // a text that is not a valid value of the field's type
    ForaDeFaixa,         // a value outside the field's range (numeric overflow)
    CampoNaoEncontrado,  // FieldByName of a field the data set does not have
    ChaveDuplicada,      // unique violation (23505)
    Bloqueio,            // row held by another session (55P03); Detentor names it
    TabelaInexistente,   // 42P01
    ColunaInexistente,   // 42703
    ConexaoPerdida,      // the server is gone (08xxx, or libpq lost the socket)
    EstadoInvalido,      // an operation not allowed in the data set's state
    RegistroInexistente, // the current record is no longer stored (another session removed or changed it)
    ConjuntoVazio,       // an operation that needs a record, on a data set without any
    SomenteLeitura       // a value given to a read-only field (Campo names it)
  };

  EDatabaseError(Tipo tipo, QString mensagem, QString sqlState = {}, QString campo = {})
      : tipo_(tipo), mensagem_(std::move(mensagem)), sqlState_(std::move(sqlState)),
        campo_(std::move(campo)), utf8_(mensagem_.toStdString()) {}

  Tipo tipo() const { return tipo_; }
  const QString& Mensagem() const { return mensagem_; }
  const QString& SqlState() const { return sqlState_; }
  // The field (required, conversion, not found) or table the error is about.
  const QString& Campo() const { return campo_; }
  // Who holds a locked row: the application_name of the other session.
  QString Detentor;
  // Bloqueio: the row is held by this very session (another data set of it).
  bool PropriaSessao = false;
  // Conversao: the text refused and what it should have been.  ForaDeFaixa:
  // the field's limits, when the field has them.
  QString Valor;
  ValorEsperado Esperado = ValorEsperado::Outro;
  QString Minimo, Maximo;
  // The data set whose post raised it, when a post did: a required field
  // is looked for among that record's boxes, not in another window.
  QPointer<QObject> DataSet;
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  Tipo tipo_;
  QString mensagem_;
  QString sqlState_;
  QString campo_;
  std::string utf8_;
};

// A text that does not read as the number, date or time asked for.  The
// readers that the callers guard with try/catch raise it instead of
// answering a default.
class EConvertError : public std::exception {
public:
  explicit EConvertError(QString mensagem, QString valor = {}, ValorEsperado esperado = ValorEsperado::Outro)
      : Valor(std::move(valor)), Esperado(esperado), mensagem_(std::move(mensagem)),
        utf8_(mensagem_.toStdString()) {}
  const QString& Mensagem() const { return mensagem_; }
  QString Valor;              // the text that did not read
  ValorEsperado Esperado;     // what it should have been
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  QString mensagem_;
  std::string utf8_;
};

// A file that could not be read or written (configuration and INI files,
// exchange files).  Arquivo names the file as the program resolved it.
class EArquivo : public std::exception {
public:
  EArquivo(QString mensagem, QString arquivo)
      : mensagem_(std::move(mensagem)), arquivo_(std::move(arquivo)), utf8_(mensagem_.toStdString()) {}
  const QString& Mensagem() const { return mensagem_; }
  const QString& Arquivo() const { return arquivo_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  QString mensagem_;
  QString arquivo_;
  std::string utf8_;
};

// An exchange with a server that failed: connection, authentication, TLS, a
// refused recipient or transfer.  The text is for the user and never holds a
// password.
class EInternet : public std::exception {
public:
  enum class Tipo { Outro, SemConexao, TempoEsgotado, Autenticacao, Tls, CertificadoRecusado, Recusado };
  EInternet(Tipo tipo, QString mensagem) : tipo_(tipo), mensagem_(std::move(mensagem)), utf8_(mensagem_.toStdString()) {}
  Tipo tipo() const { return tipo_; }
  const QString& Mensagem() const { return mensagem_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  Tipo tipo_;
  QString mensagem_;
  std::string utf8_;
};

// A message the e-mail transport could not hand to the server: its time-out
// and its missing connection reach the user in words of their own.
class EEnvioEmail : public EInternet {
public:
  using EInternet::EInternet;
};
