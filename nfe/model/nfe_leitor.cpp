// The frame of the document reader: identifier and version, then every
// group in layout order.  TNFe::SetXMLString reads through it.
#include "nfe/model/nfe_leitor.h"

#include <cmath>

#include "foundation/erros.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/rotinas_texto.h"

void TNFe::SetXMLString(const QString& AValue) {
  TNFeR leitor(*this);
  leitor.Leitor.Arquivo = AValue;
  leitor.LerXml();
}

bool TNFeR::LerXml() {
  LerIdentificacao();
  LerIde();
  LerEmit();
  LerAvulsa();
  LerDest();
  LerLocais();
  LerAutXML();
  LerItens();
  LerTotal();
  LerTransp();
  LerCobr();
  LerPag();
  LerInfAdic();
  LerExporta();
  LerCompra();
  LerCana();
  LerInfRespTec();
  LerAssinatura();
  LerInfNFeSupl();
  LerProtNFe();
  return true;
}

// Only infNFe.ID is written before a missing identifier or version stops
// the reading.
void TNFeR::LerIdentificacao() {
  Leitor.Grupo = Leitor.Arquivo;
  FAspas = Leitor.Arquivo.contains(QStringLiteral("versao=\"")) ? QChar(u'"') : QChar(u'\'');
  NFe.infNFe.ID = Leitor.rAtributo(QStringLiteral("Id"), QStringLiteral("infNFe"));
  if (ExtrairDigitos(NFe.infNFe.ID).isEmpty()) throw tMeuErro(QStringLiteral("Não encontrei o atributo: Id"));
  const double versao = TextoParaNumero(Leitor.rAtributo(QStringLiteral("versao"), QStringLiteral("infNFe")), -1);
  if (versao == -1 || !std::isfinite(versao)) throw tMeuErro(QStringLiteral("Não encontrei o atributo: versao"));
  NFe.infNFe.SetVersao(versao);
}
