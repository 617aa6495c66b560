// The closing groups as the reader takes them: additional information,
// export, purchase, sugar cane, the technical responsible, the signature
// values, the NFC-e supplement and the authorisation protocol.
#include "foundation/erros.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_leitor.h"
#include "nfe/model/nfe_leitor_campos.h"
#include "nfe/model/valor_campo.h"

using namespace nfe_leitor;

namespace {
template <class Lista>
void LerObservacoesFech(TLeitor& l, const char* tag, Lista& lista) {
  lista.Clear();
  for (int i = 1; Grupo(l, 2, tag, i); ++i) {
    auto& o = lista.New();
    o.xCampo = l.rAtributo(QStringLiteral("xCampo"));
    o.xTexto = Str(l, "xTexto");
  }
}

// The text without the first CDATA opening and the first closing.
QString SemCDATAFech(QString texto) {
  for (const QString& marca : {QStringLiteral("<![CDATA["), QStringLiteral("]]>")}) {
    const qsizetype p = texto.indexOf(marca);
    if (p >= 0) texto.remove(p, marca.size());
  }
  return texto;
}
}  // namespace

void TNFeR::LerInfAdic() {
  if (!Grupo(Leitor, 1, "infAdic")) return;
  TInfAdic& i = NFe.InfAdic;
  i.infAdFisco = Str(Leitor, "infAdFisco");
  i.infCpl = Str(Leitor, "infCpl");
  LerObservacoesFech(Leitor, "obsCont", i.obsCont);
  LerObservacoesFech(Leitor, "obsFisco", i.obsFisco);
  i.procRef.Clear();
  for (int k = 1; Grupo(Leitor, 2, "procRef", k); ++k) {
    TprocRefCollectionItem& p = i.procRef.New();
    p.nProc = Str(Leitor, "nProc");
    p.indProc = Enum(Leitor, StrToIndicadorProcesso, "indProc");
  }
}

// Both the older and the newer names are read, whichever are present.
void TNFeR::LerExporta() {
  if (!Grupo(Leitor, 1, "exporta")) return;
  TExporta& e = NFe.exporta;
  e.UFembarq = Str(Leitor, "UFEmbarq");
  e.xLocEmbarq = Str(Leitor, "xLocEmbarq");
  e.UFSaidaPais = Str(Leitor, "UFSaidaPais");
  e.xLocExporta = Str(Leitor, "xLocExporta");
  e.xLocDespacho = Str(Leitor, "xLocDespacho");
}

void TNFeR::LerCompra() {
  if (!Grupo(Leitor, 1, "compra")) return;
  NFe.compra = {Str(Leitor, "xNEmp"), Str(Leitor, "xPed"), Str(Leitor, "xCont")};
}

void TNFeR::LerCana() {
  if (!Grupo(Leitor, 1, "cana")) return;
  TCana& c = NFe.cana;
  c.safra = Str(Leitor, "safra");
  c.ref = Str(Leitor, "ref");
  c.qTotMes = Real(Leitor, "qTotMes");
  c.qTotAnt = Real(Leitor, "qTotAnt");
  c.qTotGer = Real(Leitor, "qTotGer");
  c.vFor = Dec(Leitor, "vFor");
  c.vTotDed = Dec(Leitor, "vTotDed");
  c.vLiqFor = Dec(Leitor, "vLiqFor");
  c.fordia.Clear();
  for (int i = 1; Grupo(Leitor, 2, "forDia", i); ++i) {
    TForDiaCollectionItem& d = c.fordia.New();
    // A day that is no number: the conversion error.
    d.dia = static_cast<int>(TextoParaInteiroEstrito(Leitor.rAtributo(QStringLiteral("dia"))));
    d.qtde = Dec(Leitor, "qtde");
  }
  c.deduc.Clear();
  for (int i = 1; Grupo(Leitor, 2, "deduc", i); ++i) {
    TDeducCollectionItem& d = c.deduc.New();
    d.xDed = Str(Leitor, "xDed");
    d.vDed = Dec(Leitor, "vDed");
  }
}

void TNFeR::LerInfRespTec() {
  if (!Grupo(Leitor, 1, "infRespTec")) return;
  TinfRespTec& r = NFe.infRespTec;
  r.CNPJ = Str(Leitor, "CNPJ");
  r.xContato = Str(Leitor, "xContato");
  r.email = Str(Leitor, "email");
  r.fone = Str(Leitor, "fone");
  r.idCSRT = Int(Leitor, "idCSRT");
  r.hashCSRT = Str(Leitor, "hashCSRT");
}

// Read from the whole text whether or not the document is signed.
void TNFeR::LerAssinatura() {
  Leitor.Grupo = Leitor.Arquivo;
  TSignature& s = NFe.signature;
  s.URI = Leitor.rAtributo(QStringLiteral("Reference URI="));
  s.DigestValue = Str(Leitor, "DigestValue");
  s.SignatureValue = Str(Leitor, "SignatureValue");
  s.X509Certificate = Str(Leitor, "X509Certificate");
}

void TNFeR::LerInfNFeSupl() {
  if (!Grupo(Leitor, 1, "infNFeSupl")) return;
  NFe.infNFeSupl.qrCode = SemCDATAFech(Str(Leitor, "qrCode"));
  NFe.infNFeSupl.urlChave = Str(Leitor, "urlChave");
}

void TNFeR::LerProtNFe() {
  if (!Grupo(Leitor, 1, "protNFe")) return;
  TProcNFe& p = NFe.procNFe;
  p.tpAmb = Enum(Leitor, StrToTipoAmbiente, "tpAmb");
  p.verAplic = Str(Leitor, "verAplic");
  p.chNFe = Str(Leitor, "chNFe");
  p.dhRecbto = DataHora(Leitor, "dhRecbto");
  p.nProt = Str(Leitor, "nProt");
  p.digVal = Str(Leitor, "digVal");
  p.cStat = Int(Leitor, "cStat");
  p.xMotivo = Str(Leitor, "xMotivo");
  p.cMsg = Int(Leitor, "cMsg");
  p.xMsg = Str(Leitor, "xMsg");
}
