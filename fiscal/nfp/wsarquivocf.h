#pragma once
// TAcessoNFP: the client of the state's file-reception service of the Nota
// Fiscal Paulista programme (SOAP 1.2): sending a CAT 52 file, sending one
// that rectifies a file sent before, and asking how a file was processed by
// its protocol.  The envelopes are written here as text and posted through
// the transfer seam (foundation/internet/transferencias.h).  Endpoint and
// namespace are the installation's: \ini\config.ini, section
// "NotaFiscalPaulista", keys "Endereco" and "Namespace".
//
// One object per operation: create, set the inputs, call one Exec, read
// TextoRetorno and the other outputs.  Transport errors and SOAP faults are
// shown at once in error boxes; a refusal by the service only in the texts.
#include <QString>
#include <QStringList>

enum class OperacaoNFP { Enviar, Retificar, Consultar };

// What the service's answer (or the failed post) means.
struct RetornoNFP {
  bool erro = false;
  QString envioRetorno;
  QStringList lstRetorno;
  QStringList alertasErros;
  QString textoRetorno;
  QStringList caixas;     // the error boxes to show, in order
};

// The answer read: erroEnvio is the posting step's error text (empty when the
// answer arrived).
RetornoNFP LerRespostaNFP(OperacaoNFP operacao, const QString& resposta, const QString& erroEnvio);

class TAcessoNFP {
public:
  TAcessoNFP();

  // Stored without surrounding blanks (blanks only: empty).
  void SetUsuario(const QString& v);
  void SetSenha(const QString& v);
  void SetCatUsuario(const QString& v);
  const QString& Usuario() const { return usuario_; }
  const QString& Senha() const { return senha_; }
  const QString& CatUsuario() const { return catUsuario_; }

  QString CNPJ;
  QString Protocolo;
  QString Acao;       // the SOAPAction header's value
  QString Caminho;    // folder of the file, ending with its separator
  QString NomArq;     // name of the file, also sent as its name
  bool Envio = false; // normal processing (else validation only)
  QString Obs;

  QString EnvioRetorno;
  bool EnvioErro = false;
  QStringList EnvioLstRetorno;
  QStringList AlertasErros;
  QString TextoRetorno;

  void ExecEnviar();
  void ExecRetificar();
  void ExecConsultar();

  // The request of the operation as it is posted (for the checks too).
  QString Envelope(OperacaoNFP operacao) const;
  // The file's text as it goes into ConteudoArquivo; raises EArquivo when it
  // cannot be read.
  QString ConteudoArquivo() const;

private:
  void Executar(OperacaoNFP operacao);
  QString Postar(const QString& envelope, QString& resposta) const;

  QString usuario_, senha_, catUsuario_;
};
