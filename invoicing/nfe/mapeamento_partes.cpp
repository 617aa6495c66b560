// The issuer from the settings file, the recipient from the invoice, and
// the delivery place of a sale in person on an NF-e.
#include "foundation/erros.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "nfe/model/excecao_dfe.h"

namespace {

TnfCRT RegimeTributarioPartes(int crt) {
  switch (crt) {
    case 1: return TnfCRT::crtSimplesNacional;
    case 2: return TnfCRT::crtSimplesExcessoReceita;
    case 3: return TnfCRT::crtRegimeNormal;
    default: throw EVAZaNFeException(QStringLiteral("Faltou informar o Regime Tributário ou está incorreto"));
  }
}

// The issuer's postal code must read as an integer once cleaned.
int CepEmitentePartes(const QString& cep) {
  const QString limpo = SomenteLetrasNumeros(cep);
  bool ok = false;
  const int n = limpo.toInt(&ok, 10);
  if (!ok)
    throw EConvertError(QLatin1Char('\'') + limpo + QStringLiteral("' não é um valor inteiro válido"), limpo,
                        ValorEsperado::Inteiro);
  return n;
}

// Street and number: the number follows the last comma.
void EnderecoDestinatarioPartes(const NotaEntradaNFe& n, TenderDest& d) {
  d.xLgr = n.rua;
  d.nro.clear();
  const qsizetype virgula = n.rua.lastIndexOf(u',');
  if (virgula >= 0) {
    d.nro = n.rua.mid(virgula + 1).left(20);
    d.xLgr = n.rua.left(virgula);
  }
  if (d.nro.isEmpty()) d.nro = QStringLiteral(".");
  d.xCpl.clear();
  d.xBairro = n.bai;
  d.cPais = 1058;
  d.xPais = QStringLiteral("BRASIL");
  d.cMun = n.uf == QStringLiteral("EX") ? 9999999 : n.codigoCidadeIbge;
  d.xMun = n.cid;
  d.UF = n.uf;
  d.fone = SomenteLetrasNumeros(n.fon).left(14);
}

TnfindIEDest IndicadorIEPartes(const EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  if ((n.ent == 1 && n.cfop.startsWith(u'3')) || (n.ent == 0 && n.cfop.startsWith(u'7')) || e.Nfce())
    return TnfindIEDest::inNaoContribuinte;
  return n.insEst.toUpper() == QStringLiteral("ISENTO") ? TnfindIEDest::inIsento : TnfindIEDest::inContribuinte;
}

bool ConsumidorOutroEstadoPartes(const EstadoMapeamentoNFe& e) {
  if (e.nfe.Ide.idDest != TnfDestinoOperacao::doInterestadual) return false;
  QString cgc = e.nota.cgc;
  cgc.remove(u'/').remove(u'-').remove(u'.');
  return e.nota.insEst.trimmed().isEmpty() || cgc.size() == 11;
}

}  // namespace

void MapearEmitenteNFe(EstadoMapeamentoNFe& e) {
  const AjustesMapeamentoNFe& a = e.ajustes;
  TEmit& emitente = e.nfe.Emit;
  emitente.CRT = RegimeTributarioPartes(a.crt);
  e.resultado.temST = false;
  for (const ResumoImpostoNFe& r : e.nota.resumoImpostos)
    if (r.imp.trimmed() == QStringLiteral("ICMSSUB")) e.resultado.temST = true;
  emitente.CNPJCPF = SomenteLetrasNumeros(a.cnpj);
  emitente.IE = SomenteLetrasNumeros(a.ie);
  if (e.resultado.temST) emitente.IEST = a.iest;
  emitente.xNome = a.razaoSocial;
  emitente.xFant = a.fantasia;
  TenderEmit& end = emitente.EnderEmit;
  end.fone = a.fone;
  end.CEP = CepEmitentePartes(a.cep);
  end.xLgr = a.logradouro;
  end.nro = a.numero;
  end.xCpl = a.complemento;
  end.xBairro = a.bairro;
  end.cMun = a.codCidade;
  end.xMun = a.cidade;
  end.UF = a.uf;
  end.cPais = 1058;
  end.xPais = QStringLiteral("BRASIL");
}

void MapearDestinatarioNFe(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TDest& dest = e.nfe.Dest;
  dest.CNPJCPF = SomenteLetrasNumeros(n.cgc.trimmed());
  const QString cep = SomenteLetrasNumeros(n.cep);
  if (VerificarInteiro(cep)) dest.EnderDest.CEP = cep.toInt();
  EnderecoDestinatarioPartes(n, dest.EnderDest);
  dest.indIEDest = IndicadorIEPartes(e);
  dest.xNome = n.razSoc;
  if (ConsumidorOutroEstadoPartes(e)) {
    if (!n.produtorRural) {
      e.resultado.limparInsEst = true;
      dest.indIEDest = TnfindIEDest::inNaoContribuinte;
    }
    e.nfe.Ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
  }
  const QString insEst = e.resultado.limparInsEst ? QString() : n.insEst;
  if (dest.indIEDest != TnfindIEDest::inNaoContribuinte) dest.IE = SomenteLetrasNumeros(insEst);
  if (!n.codPai.trimmed().isEmpty()) dest.EnderDest.cPais = ConverterInteiro(n.codPai);
  if (!n.pai.trimmed().isEmpty()) dest.EnderDest.xPais = n.pai;
  // A sale in person on an NF-e: a final consumer, delivered at the issuer.
  if (e.Nfce() || e.nfe.Ide.indPres != TnfPresencaComprador::pcPresencial) return;
  dest.indIEDest = TnfindIEDest::inNaoContribuinte;
  e.nfe.Ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
  if (n.uf == QStringLiteral("EX")) {
    dest.idEstrangeiro = n.cgc;
    return;
  }
  const TenderEmit& de = e.nfe.Emit.EnderEmit;
  TEntrega& ent = e.nfe.Entrega;
  ent.xLgr = de.xLgr, ent.nro = de.nro, ent.xCpl = de.xCpl, ent.xBairro = de.xBairro;
  ent.cMun = de.cMun, ent.xMun = de.xMun, ent.UF = de.UF;
}
