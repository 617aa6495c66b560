#pragma once
// The NF-e component's document list.  Each NotaFiscal joins one document
// model with its writer and reader, its XML before and after signing, its
// file name and its validation results; the forms fill the model and then
// sign, validate, save, send and print through it.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "nfe/model/nfe_leitor.h"

class QIODevice;
class QObject;
class TVAZaNFe;
class TConfiguracoesNFe;

class NotaFiscal {
public:
  explicit NotaFiscal(TVAZaNFe& AOwner);
  ~NotaFiscal();
  NotaFiscal(const NotaFiscal&) = delete;
  // Copies the model and the texts; the writer and reader stay this item's.
  NotaFiscal& operator=(const NotaFiscal& de);

  // The model open to change: the text written from it so far is no longer
  // taken for its writing (so take it afresh for a change: a reference kept
  // from before a writing is not seen).
  TNFe& NFe() {
    escritaDoModelo_.reset();
    return nfe_;
  }
  const TNFe& NFe() const { return nfe_; }

  const QString& XMLOriginal() const { return xmlOriginal_; }
  // Stored in UTF-8 form; a signed text is also the signed XML, any other
  // empties it.
  void SetXMLOriginal(const QString& valor);
  const QString& XML() const { return xmlOriginal_; }
  void SetXML(const QString& valor) { LerXML(valor); }
  // Signs when still empty.
  const QString& XMLAssinado();
  void SetXMLAssinado(const QString& valor) { xmlAssinado_ = valor; }
  QString NomeArq;
  const QString& Alertas() const { return alertas_; }
  const QString& ErroValidacao() const { return erroValidacao_; }
  const QString& ErroValidacaoCompleto() const { return erroValidacaoCompleto_; }
  const QString& ErroRegrasdeNegocios() const { return erroRegrasdeNegocios_; }
  int cStat() const { return nfe_.procNFe.cStat; }
  const QString& Msg() const { return nfe_.procNFe.xMotivo; }
  bool Confirmada() const;
  bool Processada() const;
  bool Cancelada() const;
  // The digits of infNFe.ID.
  QString NumID() const;

  void Imprimir();
  void ImprimirPDF();
  void Assinar();
  void Validar();
  bool VerificarAssinatura();
  bool LerXML(const QString& AXML);
  QString GerarXML();
  QString GerarTXT();
  bool GravarXML(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
  bool GravarTXT(const QString& NomeArquivo = {}, const QString& PathArquivo = {});
  bool GravarStream(QIODevice& AStream);
  void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                   bool EnviaPDF = true, const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                   const QStringList* sReplyTo = nullptr);
  QString CalcularNomeArquivoCompleto(QString NomeArquivo = {}, QString PathArquivo = {});
  // The key's parts against the document's fields (the check digit aside).
  bool ValidarConcatChave() const;
  // Every business rule of the tax authority; the findings in
  // ErroRegrasdeNegocios.
  bool ValidarRegrasdeNegocios();
  // The document INI: its sections read onto this document (a text, or the
  // name of a file when the text has no line feed), then its XML made;
  // raises on the first failure.  GerarNFeIni writes the document's INI.
  bool LerArqIni(const QString& AIniString);
  QString GerarNFeIni() const;

private:
  // What the writer's text depends on besides the model: the settings it
  // is given, taken from the configuration in this one place.
  struct AjustesEscritaNota {
    QString formatoAlerta;
    bool retirarAcentos = false, retirarEspacos = false, identarXML = false;
    bool normatizarMunicipios = false, camposFatObrigatorios = false;
    TForcarGeracaoTag forcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    QString pathArquivoMunicipios;
    int modoFuso = 0;
    QString fuso;
    int idCSRT = 0;
    QString csrt;
    bool operator==(const AjustesEscritaNota&) const = default;
  };

  QString Gerar(bool txt);
  AjustesEscritaNota AjustesEscrita() const;
  QString TextoReduzidoNFe() const;
  QString NomeModelo() const;

  TVAZaNFe& owner_;
  TConfiguracoesNFe& configuracoes_;
  TNFe nfe_;
  TNFeW nfeW_;
  TNFeR nfeR_;
  QString xmlOriginal_;
  // Set while xmlOriginal_ is the writer's unsigned text of the model as it
  // stands, with the settings it was written under.
  std::optional<AjustesEscritaNota> escritaDoModelo_;
  QString xmlAssinado_;
  QString alertas_;
  QString erroValidacao_;
  QString erroValidacaoCompleto_;
  QString erroRegrasdeNegocios_;
};

class TNotasFiscais {
public:
  // AOwner must be the NF-e component ("AOwner deve ser do tipo TVAZaNFe").
  explicit TNotasFiscais(QObject* AOwner);
  ~TNotasFiscais();

  TVAZaNFe& VAZaNFe() const { return owner_; }
  QString GetNamePath() const { return QStringLiteral("NotaFiscal"); }

  NotaFiscal& Add();
  NotaFiscal& Insert(int Index);
  NotaFiscal& Items(int Index) const { return *itens_.at(Index); }
  void SetItem(int Index, const NotaFiscal& Valor) { *itens_.at(Index) = Valor; }
  int Count() const { return static_cast<int>(itens_.size()); }
  void Clear() { itens_.clear(); }
  void Delete(int Index);

  void GerarNFe();
  void Assinar();
  void Validar();
  bool VerificarAssinatura(QString& Erros);
  void Imprimir();
  void ImprimirCancelado();
  void ImprimirResumido();
  void ImprimirPDF();
  void ImprimirResumidoPDF();
  bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe = false);
  bool LoadFromStream(QIODevice& AStream, bool AGerarNFe = false);
  bool LoadFromString(const QString& AXMLString, bool AGerarNFe = false);
  bool GravarXML(const QString& APathNomeArquivo = {});
  bool GravarTXT(const QString& APathNomeArquivo = {});
  // Every document against the business rules; the failing ones' texts in
  // Erros.  True for an empty list.
  bool ValidarRegrasdeNegocios(QString& Erros);
  // A new document read from an INI text (it stays in the list when the
  // reading fails and raises); GerarIni writes the first document's INI.
  bool LoadFromIni(const QString& AIniString);
  QString GerarIni() const;

private:
  static TVAZaNFe& ComponenteExigido(QObject* AOwner);

  TVAZaNFe& owner_;
  std::vector<std::unique_ptr<NotaFiscal>> itens_;
};
