// A stored event file turned into one more event of the batch.
#include "nfe/model/leitor.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/ret_evento_nfe.h"

namespace {
void CopiarDetalheLido(const TDetEvento& de, TDetEvento& para) {
  para.xCorrecao = de.xCorrecao;
  para.SetxCondUso(de.xCondUso());
  para.nProt = de.nProt;
  para.xJust = de.xJust;
  para.chNFeRef = de.chNFeRef;
  para.cOrgaoAutor = de.cOrgaoAutor;
  para.tpAutor = de.tpAutor;
  para.verAplic = de.verAplic;
  para.dhEmi = de.dhEmi;
  para.tpNF = de.tpNF;
  para.IE = de.IE;
  para.dest = de.dest;
  para.vNF = de.vNF;
  para.vICMS = de.vICMS;
  para.vST = de.vST;
}

void CopiarEventoLido(const TInfEvento& de, TInfEvento& para) {
  para.id = de.id;
  para.SetcOrgao(de.cOrgao());
  para.tpAmb = de.tpAmb;
  para.CNPJ = de.CNPJ;
  para.chNFe = de.chNFe;
  para.dhEvento = de.dhEvento;
  para.tpEvento = de.tpEvento;
  para.nSeqEvento = de.nSeqEvento;
  para.versaoEvento = de.versaoEvento;
  CopiarDetalheLido(de.detEvento, para.detEvento);
}

void CopiarRespostaLida(const TRetInfEvento& de, TRetInfEvento& para) {
  para.Id = de.Id;
  para.tpAmb = de.tpAmb;
  para.verAplic = de.verAplic;
  para.cOrgao = de.cOrgao;
  para.cStat = de.cStat;
  para.xMotivo = de.xMotivo;
  para.chNFe = de.chNFe;
  para.tpEvento = de.tpEvento;
  para.xEvento = de.xEvento;
  para.nSeqEvento = de.nSeqEvento;
  para.cOrgaoAutor = de.cOrgaoAutor;
  para.CNPJDest = de.CNPJDest;
  para.emailDest = de.emailDest;
  para.dhRegEvento = de.dhRegEvento;
  para.nProt = de.nProt;
  para.XML = de.XML;
}
}  // namespace

bool TEventoNFe::LerXML(const QString& CaminhoArquivo) {
  TLeitor arquivo;
  arquivo.CarregarArquivo(CaminhoArquivo);
  return LerXMLFromString(arquivo.Arquivo);
}

bool TEventoNFe::LerXMLFromString(const QString& AXML) {
  TRetEventoNFe lido;
  lido.Leitor.Arquivo = AXML;
  const bool resultado = lido.LerXml();
  TInfEventoCollectionItem& item = Evento.New();
  CopiarEventoLido(lido.InfEvento, item.InfEvento);
  item.signature.Assign(lido.signature);
  if (lido.retEvento.Count() > 0) CopiarRespostaLida(lido.retEvento.Items(0).RetInfEvento, item.RetInfEvento);
  return resultado;
}
