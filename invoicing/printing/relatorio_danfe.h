#pragma once
// The DANFE reports the NF-e component prints through: each draws one
// document's pages on the report engine's graphic output, to the printer
// (as many copies as asked) or to the PDF file PathPDF + key + ".pdf",
// beside the archived XML, where the e-mail looks for it.
#include <QString>
#include <vector>

#include "nfe/services/danfe_nfe.h"
#include "reports/engine/saidas.h"

class TNFe;
class SaidaGrafica;

class RelatorioDanfe : public TVAZaDFeDANFeReport {
public:
  explicit RelatorioDanfe(QObject* dono = nullptr);

  // Decimals of quantities and unit values.
  int CasasDecimaisqCom = 2;
  int CasasDecimaisvUnCom = 2;
  // Margins, in centimetres.
  double MargemSuperior = 0.61, MargemInferior = 0.61, MargemEsquerda = 0.61, MargemDireita = 0.61;

  void ImprimirDANFE(TNFe* NFe = nullptr) override;
  void ImprimirDANFECancelado(TNFe* NFe = nullptr) override { ImprimirDANFE(NFe); }
  void ImprimirDANFEResumido(TNFe* NFe = nullptr) override { ImprimirDANFE(NFe); }
  void ImprimirDANFEPDF(TNFe* NFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(TNFe* NFe = nullptr) override { ImprimirDANFEPDF(NFe); }
  // The component's loaded events (relatorio_danfe_eventos.cpp), each on a
  // page of its own with the document of its key when that is loaded; the
  // PDF goes to PathPDF + NomePdfEvento.  Voidings have no report.
  void ImprimirEVENTO(TNFe* NFe = nullptr) override;
  void ImprimirEVENTOPDF(TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAO(TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(TNFe* NFe = nullptr) override;

  // The document's DANFE written to that PDF file.
  void GerarPdf(const TNFe& nfe, const QString& arquivo) { Gerar(nfe, arquivo, 1); }
  // The file the PDF of the document goes to (its folder found without
  // regard to case, as every file of the program folder).
  QString ArquivoPdf(const TNFe& nfe) const override;
  // Draws the document on an open job (its pages, once).
  virtual void Desenhar(const TNFe& nfe, SaidaGrafica& saida) = 0;
  // The paper of the document's job.
  virtual PedidoSaidaGrafica Papel(const TNFe& nfe) = 0;

private:
  // The given document, or every document of the component's list.
  std::vector<const TNFe*> Documentos(TNFe* NFe) const;
  void Gerar(const TNFe& nfe, const QString& arquivoPdf, int copias);
  // Every loaded event, with the document of its key (or nullptr), to the
  // printer or (pdf) to its PDF file.
  void GerarEventos(bool pdf, int copias);
};

// The folder of a PDF: PathPDF with its separator (empty: the working folder).
QString PastaPdfDanfe(const QString& pathPdf);
// The digits of the document's key (infNFe Id without "NFe").
QString ChaveDocumento(const TNFe& nfe);
