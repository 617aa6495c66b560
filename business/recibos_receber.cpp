// The receipt of a receivable instalment.
#include <QStringList>

#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/sql_meu.h"
#include "foundation/sessao/sessao.h"

namespace {
bool ContratoRecebivel(int tipCodMov) { return tipCodMov == 101 || tipCodMov == 102 || tipCodMov == 105; }

QDate DataReceber(const ResultadoPg& r, int linha, int coluna) {
  return r.Nulo(linha, coluna) ? QDate() : QDate::fromString(r.Texto(linha, coluna), Qt::ISODate);
}

struct ParcelaReceber {
  qlonglong cod = 0;
  QString numPar, doc, numBlo;
  QDate datVen, datPag;
  bool pago = false;
  Decimal valor, diferenca;
  int codForPag = 0, codRec = 0, codCli = 0, codCat = 0, tipCodMov = 0, codMov = 0;
};

bool LerParcelaReceber(qlonglong cod, ParcelaReceber& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.numpar, p.datven, p.datpag, coalesce(p.pag, 0), p.vlrpag, p.vlrdif, p.numblo, "
                     "p.codforpag, p.codrec, r.codcli, r.doc, r.codcat, r.tipcodmov, r.codmov "
                     "from parrec p left join receber r on r.cod = p.codrec where p.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  p.cod = cod;
  p.numPar = TextoEm(r, 0, 0).trimmed();
  p.datVen = DataReceber(r, 0, 1);
  p.datPag = DataReceber(r, 0, 2);
  p.pago = InteiroEm(r, 0, 3) == 1;
  p.valor = DecimalEm(r, 0, 4);
  p.diferenca = DecimalEm(r, 0, 5);
  p.numBlo = TextoEm(r, 0, 6);
  p.codForPag = InteiroEm(r, 0, 7);
  p.codRec = InteiroEm(r, 0, 8);
  p.codCli = InteiroEm(r, 0, 9);
  p.doc = TextoEm(r, 0, 10);
  p.codCat = InteiroEm(r, 0, 11);
  p.tipCodMov = InteiroEm(r, 0, 12);
  p.codMov = InteiroEm(r, 0, 13);
  return true;
}

QString UltimaParcelaReceber(const ParcelaReceber& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select numpar from parrec where codrec = $1 order by datven, cod"), {p.codRec});
  QStringList rotulos;
  for (int i = 0; i < r.Linhas(); ++i) rotulos << TextoEm(r, i, 0).trimmed();
  return UltimaParcelaRecibo(p.numPar, rotulos);
}

// Step 3: the contract, its property and first owner, the rental period.
void ContratoReceber(const ParcelaReceber& p, ReciboFormulario& f, QString& referencia) {
  if (!ContratoRecebivel(p.tipCodMov) || !RegCli.Cadastro[EmpresaAtual].Imobiliario()) return;
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select c.codimo, c.diabas, c.caltipalu, c.datcon, c.datduradi, c.datvencon, "
                     "(select count(*) from imovel where imovel.cod = c.codimo) from contrato c where c.cod = $1"),
      {p.codMov});
  if (c.Linhas() == 0) return;
  if (InteiroEm(c, 0, 6) > 0) {
    f.Publico("DatProRea", DataReceber(c, 0, 4));
    f.Publico("DatFimCon", DataReceber(c, 0, 5));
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
    PeriodoNoRecibo(f, PeriodoReceberRecibo(InteiroEm(c, 0, 2), InteiroEm(c, 0, 1), DataReceber(c, 0, 3), p.datVen));
}

// Step 4 (form of receipt 1): the cheques received for the instalment.
QString ChequesReceber(qlonglong cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select banco.ban, chrec.numcon, chrec.age, chrec.ch, chrec.vlr from chxrec "
                     "left join chrec on chxrec.codchrec = chrec.cod left join banco on banco.cod = chrec.codban "
                     "where chxrec.codparrec = $1 order by chrec.datpre, chrec.cod"),
      {cod});
  QStringList cheques;
  for (int i = 0; i < r.Linhas(); ++i)
    cheques << QStringLiteral("(") + TextoEm(r, i, 0) + QStringLiteral(") Age ") + TextoEm(r, i, 2) +
                   QStringLiteral(" Cc ") + TextoEm(r, i, 1) + QStringLiteral(" Ch ") + TextoEm(r, i, 3) +
                   QStringLiteral(" Vlr ") + FormatoRecibo(DecimalEm(r, i, 4));
  return cheques.join(QStringLiteral(", "));
}

// Steps 5 and 6: the same-day payments of the customer and the amounts.
void ValoresReceber(const ParcelaReceber& p, ReciboFormulario& f, QString& rotulos) {
  if (!p.pago) {
    const Decimal encargos = EncargosHojeRecibo(p.datVen, p.valor);
    f.Componente("eValOri", FormatoRecibo(p.valor));
    f.Componente("eValDif", NumeroSimplesRecibo(encargos));
    f.Componente("eValPag", FormatoRecibo(p.valor + encargos));
    return;
  }
  Decimal valor = p.valor, diferenca = p.diferenca;
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario() && p.datPag.isValid()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select parrec.numpar, parrec.vlrpag, parrec.vlrdif from parrec "
                       "left join receber on receber.cod = parrec.codrec "
                       "where receber.codcli = $1 and parrec.datpag = $2 order by parrec.codrec, parrec.cod"),
        {p.codCli, p.datPag});
    QStringList dia;
    Decimal somaValor, somaDiferenca;
    for (int i = 0; i < r.Linhas(); ++i) {
      dia << TextoEm(r, i, 0).trimmed();
      somaValor += DecimalEm(r, i, 1);
      somaDiferenca += DecimalEm(r, i, 2);
    }
    if (!dia.isEmpty()) rotulos = dia.join(QStringLiteral(" e "));
    if (somaValor != Decimal() || somaDiferenca != Decimal()) {
      valor = somaValor;
      diferenca = somaDiferenca;
    }
  }
  f.Componente("eValOri", FormatoRecibo(valor));
  f.Componente("eValDif", FormatoRecibo(diferenca));
  f.Componente("eValPag", FormatoRecibo(valor + diferenca));
}

// Step 7: the payer; every customer of a contract of several.
void PagadorReceber(const ParcelaReceber& p, ReciboFormulario& f) {
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select fan, cgc from cliente where cod = $1"), {p.codCli});
  QString nome = c.Linhas() ? TextoEm(c, 0, 0) : QString();
  QString cgc = c.Linhas() ? TextoEm(c, 0, 1) : QString();
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario() && ContratoRecebivel(p.tipCodMov)) {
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
  f.Componente("eCodDev", QString::number(p.codCli));
}

// Step 9: the issuing company of the receivable.
void EmitenteReceber(const ParcelaReceber& p, ReciboFormulario& f) {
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
  ParcelaReceber p;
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
  f.Publico("vCodCli", p.codCli);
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
