// The receipt of a paid payable instalment.
#include <QStringList>

#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

namespace {
bool LerParcelaPagar(qlonglong cod, ParcelaRecibo& p) {
  return LerParcelaRecibo(
      QStringLiteral("select p.numpar, p.datven, p.datpag, coalesce(p.pag, 0), p.vlrpag, p.vlrdif, p.codforpag, "
                     "p.codpag, g.codfor, g.doc, g.codcat, g.tipcodmov, g.codmov, null "
                     "from parpag p left join pagar g on g.cod = p.codpag where p.cod = $1"),
      cod, p);
}

// The payable's labels in the order the table keeps them.
QString UltimaParcelaPagar(const ParcelaRecibo& p) {
  return UltimaParcelaRecibo(
      p.numPar, RotulosRecibo(ExecutarMeu(QStringLiteral("select numpar from parpag where codpag = $1 order by cod"),
                                          {p.codTitulo})));
}

struct FornecedorPagar {
  QString fan, cgc, agePag, ccPag;
  int codBanPag = 999;
};

FornecedorPagar LerFornecedorPagar(int codFor) {
  FornecedorPagar s;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select fan, cgc, codbanpag, agepag, ccpag from forneced where cod = $1"), {codFor});
  if (r.Linhas() == 0) return s;
  s.fan = TextoEm(r, 0, 0);
  s.cgc = TextoEm(r, 0, 1);
  s.codBanPag = r.Nulo(0, 2) ? 999 : InteiroEm(r, 0, 2);
  s.agePag = TextoEm(r, 0, 3);
  s.ccPag = TextoEm(r, 0, 4);
  return s;
}

QString NomeBancoPagar(int codBan) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ban from banco where cod = $1"), {codBan});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

// A contract instalment of a real-estate company: the contract's property
// and period, the bank data the owner is paid into (the property's
// favoured, else the supplier's own) and the contract's first customer.
// favorecido: the property's favoured.
void ContratoPagar(const ParcelaRecibo& p, const FornecedorPagar& s, ReciboFormulario& f, QString& referencia,
                   QString& favorecido) {
  if (!p.Contrato() || !RegCli.Cadastro[EmpresaAtual].Imobiliario()) return;
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select c.diabas, c.caltipalu, c.datduradi, c.datvencon, i.cod, i.dat, i.qua, l.lot, l.cod, "
                     "i.fav, i.codban, i.agefav, i.ccfav from contrato c left join imovel i on i.cod = c.codimo "
                     "left join loteamen l on l.cod = i.codlot where c.cod = $1"),
      {p.codMov});
  if (c.Linhas() == 0) return;
  const bool imovel = !c.Nulo(0, 4);
  if (imovel) {
    referencia += QStringLiteral(" Lote:") + TextoEm(c, 0, 5) + QStringLiteral(" Quadra:") + TextoEm(c, 0, 6);
    if (!c.Nulo(0, 8)) referencia += QStringLiteral(" Loteamento:") + TextoEm(c, 0, 7);
    f.Publico("DatProRea", DataRecibo(c, 0, 2));
    f.Publico("DatFimCon", DataRecibo(c, 0, 3));
  }
  PeriodoNoRecibo(f, PeriodoPagarRecibo(InteiroEm(c, 0, 1), InteiroEm(c, 0, 0), p.datVen));
  if (imovel && !TextoEm(c, 0, 9).trimmed().isEmpty()) {
    favorecido = TextoEm(c, 0, 9);
    f.Publico("vBanFor", NomeBancoPagar(InteiroEm(c, 0, 10)));
    f.Publico("vAgeFor", QStringLiteral("Age ") + TextoEm(c, 0, 11));
    f.Publico("vCcFor", QStringLiteral("Conta ") + TextoEm(c, 0, 12));
  } else if (s.codBanPag != 999) {
    f.Publico("vBanFor", NomeBancoPagar(s.codBanPag));
    f.Publico("vAgeFor", QStringLiteral("Age ") + s.agePag);
    f.Publico("vCcFor", QStringLiteral("Conta ") + s.ccPag);
  }
  const ResultadoPg v = ExecutarMeu(
      QStringLiteral("select cliente.fan, cliente.cgc from concli join cliente on cliente.cod = concli.codcli "
                     "where concli.codcon = $1 order by concli.cod limit 1"),
      {p.codMov});
  if (v.Linhas() > 0) {
    f.Publico("vCli", TextoEm(v, 0, 0));
    f.Publico("vCgcCli", TextoEm(v, 0, 1));
  }
}

// The company's own cheques issued to pay the instalment.
QString ChequesPagar(qlonglong cod) {
  return ChequesRecibo(ExecutarMeu(
      QStringLiteral("select banco.ban, cc.age, chemi.codcc, chemi.ch, chemi.vlr from chxpag "
                     "left join chemi on chxpag.ch = chemi.ch and chemi.codcc = chxpag.codcc "
                     "left join cc on cc.cod = chemi.codcc left join banco on banco.cod = cc.codban "
                     "where chxpag.codparpag = $1 order by chemi.datpre, chemi.ch"),
      {cod}));
}

// The amounts: an open instalment shows today's charges; a paid one,
// outside real estate, shows together every instalment paid to the
// supplier that day (their labels go to rotulos), so one receipt covers
// one payment.
void ValoresPagar(const ParcelaRecibo& p, ReciboFormulario& f, QString& rotulos) {
  f.Componente("eValOri", FormatoRecibo(p.valor));
  if (!p.pago) {
    f.Componente("eValDif", NumeroSimplesRecibo(EncargosHojeRecibo(p.datVen, p.valor)));
    f.Componente("eValPag", FormatoRecibo(p.valor + p.diferenca));
    return;
  }
  MesmoDiaRecibo dia;
  if (p.datPag.isValid())
    dia = SomarMesmoDiaRecibo(ExecutarMeu(
        QStringLiteral("select parpag.numpar, parpag.vlrpag, parpag.vlrdif from parpag "
                       "left join pagar on pagar.cod = parpag.codpag "
                       "where pagar.codfor = $1 and parpag.datpag = $2 order by parpag.datven, parpag.cod"),
        {p.codParte, p.datPag}));
  const int quantos = dia.rotulos.size();
  if (quantos >= 2 && !RegCli.Cadastro[EmpresaAtual].Imobiliario()) rotulos = dia.rotulos.join(QStringLiteral(" /"));
  if (quantos < 2 || RegCli.Cadastro[EmpresaAtual].Imobiliario()) {
    f.Componente("eValPag", FormatoRecibo(p.valor + p.diferenca));
    f.Componente("eValDif", NumeroSimplesRecibo(p.diferenca));
  } else {
    f.Componente("eValPag", FormatoRecibo(dia.valor + dia.diferenca));
    f.Componente("eValDif", FormatoRecibo(dia.diferenca));
  }
}

// The two parties: a real-estate company issues the receipt of what it
// hands on to the owner (the property's favoured, else the supplier);
// elsewhere the supplier issues it to the company.
void PartesPagar(const ParcelaRecibo& p, const FornecedorPagar& s, const QString& favorecido, ReciboFormulario& f) {
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario()) {
    f.Componente("eEmi", RazaoInstalacaoRecibo());
    f.Componente("eCgcEmi", CgcInstalacaoRecibo());
    f.Componente("eDev", favorecido.isEmpty() ? s.fan : favorecido);
    f.Componente("eCgcDev", favorecido.isEmpty() ? s.cgc : QString());
    f.Publico("vReceber", 1);
  } else {
    f.Componente("eDev", RazaoInstalacaoRecibo());
    f.Componente("eCgcDev", CgcInstalacaoRecibo());
    f.Componente("eEmi", s.fan);
    f.Componente("eCgcEmi", s.cgc);
    f.Publico("vReceber", 0);
  }
  f.Componente("eCodDev", QString::number(p.codParte));
}

void ReciboPagar(qlonglong cod) {
  ParcelaRecibo p;
  if (!LerParcelaPagar(cod, p)) return;
  const FornecedorPagar s = LerFornecedorPagar(p.codParte);
  ReciboFormulario f;
  QString rotulos = p.numPar;
  QString referencia = QStringLiteral("Pgto parcela ") + p.numPar;
  QString favorecido;
  const QString ultima = UltimaParcelaPagar(p);
  ContratoPagar(p, s, f, referencia, favorecido);
  ValoresPagar(p, f, rotulos);
  PartesPagar(p, s, favorecido, f);
  f.Componente("eNumRec", p.doc + QStringLiteral(" - ") + rotulos);
  f.Componente("eCodCat", QString::number(p.codCat));
  f.Componente("eRef", referencia);
  f.Componente("eRef2Tex", QStringLiteral("Periodo de: "));
  f.Componente("eChe", p.codForPag == 1 ? ChequesPagar(cod) : QString());
  DatasRecibo(f, p.datVen, p.datPag, p.pago);
  f.Publico("vPagar", 1);
  f.Publico("vCodParRec", p.cod);
  f.Publico("vCodMov", p.codMov);
  f.Publico("vTipCodMov", p.tipCodMov);
  f.Publico("NumPar", rotulos);
  f.Publico("NumParFim", ultima);
  EmitirRecibo(f);
}
}  // namespace

void GerarTextoReciboPagar(const QString& contas) {
  for (const qlonglong cod : CodigosRecibo(contas)) ReciboPagar(cod);
}
