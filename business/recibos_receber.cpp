// The receipt of a receivable instalment.
#include <QStringList>

#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

namespace {
bool LerParcelaReceber(qlonglong cod, ParcelaRecibo& p) {
  return LerParcelaRecibo(
      QStringLiteral("select p.numpar, p.datven, p.datpag, coalesce(p.pag, 0), p.vlrpag, p.vlrdif, p.codforpag, "
                     "p.codrec, r.codcli, r.doc, r.codcat, r.tipcodmov, r.codmov, p.numblo "
                     "from parrec p left join receber r on r.cod = p.codrec where p.cod = $1"),
      cod, p);
}

// The receivable's labels by due date.
QString UltimaParcelaReceber(const ParcelaRecibo& p) {
  return UltimaParcelaRecibo(
      p.numPar, RotulosRecibo(ExecutarMeu(QStringLiteral("select numpar from parrec where codrec = $1 order by datven, cod"),
                                          {p.codTitulo})));
}

// A contract instalment of a real-estate company: the contract's dates,
// its property's address and first owner, and for a rent the period paid.
void ContratoReceber(const ParcelaRecibo& p, ReciboFormulario& f, QString& referencia) {
  if (!p.Contrato() || !RegCli.Cadastro[EmpresaAtual].Imobiliario()) return;
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select c.codimo, c.diabas, c.caltipalu, c.datcon, c.datduradi, c.datvencon, "
                     "(select count(*) from imovel where imovel.cod = c.codimo) from contrato c where c.cod = $1"),
      {p.codMov});
  if (c.Linhas() == 0) return;
  if (InteiroEm(c, 0, 6) > 0) {
    f.Publico("DatProRea", DataRecibo(c, 0, 4));
    f.Publico("DatFimCon", DataRecibo(c, 0, 5));
    const ResultadoPg o = ExecutarMeu(
        QStringLiteral("select forneced.raz, forneced.cgc, imovel.rua, imovel.com, cidade.cid, cidade.uf "
                       "from forimo left join imovel on imovel.cod = forimo.codimo "
                       "left join forneced on forneced.cod = forimo.codfor "
                       "left join cidade on cidade.cod = imovel.codcid where imovel.cod = $1 order by forimo.cod"),
        {InteiroEm(c, 0, 0)});
    if (o.Linhas() > 0) {
      f.Publico("vRazFor", TextoEm(o, 0, 0));
      f.Publico("vCgcFor", TextoEm(o, 0, 1));
      referencia = QStringLiteral("Imóvel: ") + TextoEm(o, 0, 2) + QStringLiteral(" - ") + TextoEm(o, 0, 3) +
                   QStringLiteral(" em  ") + TextoEm(o, 0, 4) + QStringLiteral(" - ") + TextoEm(o, 0, 5);
    }
  }
  if (p.tipCodMov == 102)
    PeriodoNoRecibo(f, PeriodoReceberRecibo(InteiroEm(c, 0, 2), InteiroEm(c, 0, 1), DataRecibo(c, 0, 3), p.datVen));
}

// The cheques received for the instalment (paid by cheque).
QString ChequesReceber(qlonglong cod) {
  return ChequesRecibo(ExecutarMeu(
      QStringLiteral("select banco.ban, chrec.age, chrec.numcon, chrec.ch, chrec.vlr from chxrec "
                     "left join chrec on chxrec.codchrec = chrec.cod left join banco on banco.cod = chrec.codban "
                     "where chxrec.codparrec = $1 order by chrec.datpre, chrec.cod"),
      {cod}));
}

// The amounts: an open instalment shows today's charges; a paid one,
// outside real estate, shows together every instalment the customer paid
// that day (their labels go to rotulos), so one receipt covers one payment.
void ValoresReceber(const ParcelaRecibo& p, ReciboFormulario& f, QString& rotulos) {
  if (!p.pago) {
    const Decimal encargos = EncargosHojeRecibo(p.datVen, p.valor);
    f.Componente("eValOri", FormatoRecibo(p.valor));
    f.Componente("eValDif", NumeroSimplesRecibo(encargos));
    f.Componente("eValPag", FormatoRecibo(p.valor + encargos));
    return;
  }
  Decimal valor = p.valor, diferenca = p.diferenca;
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario() && p.datPag.isValid()) {
    const MesmoDiaRecibo dia = SomarMesmoDiaRecibo(ExecutarMeu(
        QStringLiteral("select parrec.numpar, parrec.vlrpag, parrec.vlrdif from parrec "
                       "left join receber on receber.cod = parrec.codrec "
                       "where receber.codcli = $1 and parrec.datpag = $2 order by parrec.codrec, parrec.cod"),
        {p.codParte, p.datPag}));
    if (!dia.rotulos.isEmpty()) rotulos = dia.rotulos.join(QStringLiteral(" e "));
    if (dia.valor != Decimal() || dia.diferenca != Decimal()) {
      valor = dia.valor;
      diferenca = dia.diferenca;
    }
  }
  f.Componente("eValOri", FormatoRecibo(valor));
  f.Componente("eValDif", FormatoRecibo(diferenca));
  f.Componente("eValPag", FormatoRecibo(valor + diferenca));
}

// The payer: the receivable's customer, or every customer of a contract
// signed by several, their names shortened to share the line.
void PagadorReceber(const ParcelaRecibo& p, ReciboFormulario& f) {
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select fan, cgc from cliente where cod = $1"), {p.codParte});
  QString nome = c.Linhas() ? TextoEm(c, 0, 0) : QString();
  QString cgc = c.Linhas() ? TextoEm(c, 0, 1) : QString();
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario() && p.Contrato()) {
    const ResultadoPg v = ExecutarMeu(
        QStringLiteral("select cliente.fan, cliente.cgc from concli join cliente on cliente.cod = concli.codcli "
                       "where concli.codcon = $1 order by concli.cod"),
        {p.codMov});
    if (v.Linhas() > 1) {
      const int largura = 50 / v.Linhas();
      QStringList nomes, cgcs;
      for (int i = 0; i < v.Linhas(); ++i) {
        nomes << TextoEm(v, i, 0).left(largura);
        cgcs << TextoEm(v, i, 1);
      }
      nome = nomes.join(u'/');
      cgc = cgcs.join(QStringLiteral("/ "));
    }
  }
  f.Componente("eDev", nome);
  f.Componente("eCgcDev", cgc);
  f.Componente("eCodDev", QString::number(p.codParte));
}

// The issuer: the company of the receivable's category when it has one,
// else the installation's company.
void EmitenteReceber(const ParcelaRecibo& p, ReciboFormulario& f) {
  QString razao, cgc;
  const ResultadoPg e = ExecutarMeu(
      QStringLiteral("select c.cat, c.raz, c.cgc, c.fon, c.rua, c.cep, cidade.cid, cidade.uf from categori c "
                     "left join cidade on cidade.cod = c.codcid where c.cod = $1"),
      {p.codCat});
  if (e.Linhas() > 0 && !TextoEm(e, 0, 0).trimmed().isEmpty()) {
    razao = TextoEm(e, 0, 1);
    cgc = TextoEm(e, 0, 2);
    f.Componente("eFonCat", TextoEm(e, 0, 3));
    f.Componente("eEndCat", TextoEm(e, 0, 4));
    f.Componente("eCepCat", TextoEm(e, 0, 5));
    f.Componente("eCidCat", TextoEm(e, 0, 6));
    f.Componente("eUfCat", TextoEm(e, 0, 7));
  }
  f.Componente("eEmi", razao.trimmed().isEmpty() ? RazaoInstalacaoRecibo() : razao);
  f.Componente("eCgcEmi", cgc.trimmed().isEmpty() ? CgcInstalacaoRecibo() : cgc);
}

void ReciboReceber(qlonglong cod) {
  ParcelaRecibo p;
  if (!LerParcelaReceber(cod, p)) return;
  ReciboFormulario f;
  QString rotulos = p.numPar;
  QString referencia = QStringLiteral("Pgto parcela ") + p.numPar;
  const QString ultima = UltimaParcelaReceber(p);
  ContratoReceber(p, f, referencia);
  ValoresReceber(p, f, rotulos);
  PagadorReceber(p, f);
  EmitenteReceber(p, f);
  f.Componente("eNumRec", p.doc + QStringLiteral(" - Parcela(s): ") + rotulos);
  f.Componente("eRef", referencia);
  f.Componente("eRef2Tex", QStringLiteral(" Periodo de:"));
  f.Componente("eChe", p.codForPag == 1 ? ChequesReceber(cod) : QString());
  f.Componente("eNumBol", p.numBlo);
  DatasRecibo(f, p.datVen, p.datPag, p.pago);
  f.Publico("vCodCli", p.codParte);
  f.Publico("vReceber", 1);
  f.Publico("vPagar", 0);
  f.Publico("vBolSim", ReciboBoletoSimples);
  f.Publico("vBanFor", QString());
  f.Publico("vAgeFor", QString());
  f.Publico("vCcFor", QString());
  f.Publico("vCodParRec", p.cod);
  f.Publico("vCodMov", p.codMov);
  f.Publico("vTipCodMov", p.tipCodMov);
  f.Publico("NumPar", rotulos);
  f.Publico("NumParFim", ultima);
  EmitirRecibo(f);
}
}  // namespace

void GerarTextoReciboReceber(const QString& contas) {
  if (ImprimirReciboImpressoraFiscal()) {
    ImprimirRecibosImpressoraFiscal(contas);
    return;
  }
  for (const qlonglong cod : CodigosRecibo(contas)) ReciboReceber(cod);
}
