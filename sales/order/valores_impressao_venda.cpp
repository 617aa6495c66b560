#include "sales/order/valores_impressao_venda.h"

#include <QDate>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

QString N13Venda(const Decimal& v) { return FormatoNDecimal(v, 13); }
QString N10Venda(const Decimal& v) { return FormatoNDecimal(v, 10); }
QString N9Venda(const Decimal& v) { return FormatoNDecimal(v, 9); }

QString NumeroNaImpressao(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

bool ColunaExisteImpressao(const QString& tabela, const QString& coluna) {
  const auto info = LerTabela(*Conexao, tabela);
  if (!info) return false;
  for (const ColunaCatalogo& c : info->colunas)
    if (c.nome == coluna) return true;
  return false;
}

QString CelulaTotaisVenda(const QTableWidget* g, int coluna) { return g ? Celula(g, 0, coluna) : QString(); }

}  // namespace

std::pair<Decimal, Decimal> ValoresMercadoriasServicosVenda(const QTableWidget* itens) {
  Decimal mercadorias, servicos;
  for (int l = 0; itens && l < itens->rowCount(); ++l)
    (Celula(itens, l, 12).trimmed() == QLatin1String("9") ? servicos : mercadorias) += ConverterMoeda(Celula(itens, l, 8));
  return {mercadorias, servicos};
}

void ValoresBanda::ImprimirEm(tRelSof1& motor, TFaixa* faixa) const { motor.ImpArray(nomes, valores, faixa); }

QString TextoSimplesImpressaoVenda(const Decimal& valor) {
  return valor.TextoSimples().replace(u'.', SeparadorDecimalAtual());
}

ValoresImpressaoVenda::ValoresImpressaoVenda(int codVenda, const DadosImpressaoVenda& dados) : cod_(codVenda), d_(dados) {}

QString ValoresImpressaoVenda::CampoVendaMoeda(const char* nome) const {
  const TField* f = d_.venda ? d_.venda->FindField(QLatin1String(nome)) : nullptr;
  return N13Venda(f ? f->AsCurrency() : Decimal());
}

ValoresBanda ValoresImpressaoVenda::Parcelas() const {
  ValoresBanda v;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select dat, coalesce(val, 0) from parped where codped = $1 and tip = 'V' order by dat, cod"), {cod_});
  if (r.Linhas() == 0) v.Adicionar(QStringLiteral("Ven001"), QStringLiteral("Pgto à vista"));
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate dat = QDate::fromString(TextoEm(r, i, 0), Qt::ISODate);
    v.Adicionar(QStringLiteral("Ven") + NumeroNaImpressao(i + 1), dat.toString(QStringLiteral("dd/MM/yyyy")));
    v.Adicionar(QStringLiteral("ValPar") + NumeroNaImpressao(i + 1), N13Venda(DecimalEm(r, i, 1)));
  }
  v.Adicionar(QStringLiteral("DesConPag"), d_.condicao);
  return v;
}

ValoresBanda ValoresImpressaoVenda::Fechamento(int linhasImpressas) const {
  ValoresBanda v = Parcelas();
  for (const char* nome : {"ValBru", "ValLiq", "TotDes", "TotJur", "ValDesTro"})
    v.Adicionar(QLatin1String(nome), CampoVendaMoeda(nome));
  const auto [mercadorias, servicos] = ValoresMercadoriasServicosVenda(d_.itens);
  v.Adicionar(QStringLiteral("ValMer"), N13Venda(mercadorias));
  v.Adicionar(QStringLiteral("ValPreSer"), N13Venda(servicos));
  v.Adicionar(QStringLiteral("TotPesBru"), N13Venda(ConverterMoeda(CelulaTotaisVenda(d_.totais, 14))));
  v.Adicionar(QStringLiteral("TotPesLiq"), N13Venda(ConverterMoeda(CelulaTotaisVenda(d_.totais, 13))));
  v.Adicionar(QStringLiteral("TotQua"), N13Venda(ConverterMoeda(CelulaTotaisVenda(d_.totais, 6))));
  const Decimal despesas =
      d_.despesasVisiveis
          ? DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(val), 0) from desrec where tipmov = 2 and codmov = $1"),
                                  {cod_}),
                      0, 0)
          : Decimal();
  v.Adicionar(QStringLiteral("ValDesAdi"), N13Venda(despesas));
  v.Adicionar(QStringLiteral("TotIte"), QString::number(linhasImpressas));
  QStringList acertos;
  if (ColunaExisteImpressao(QStringLiteral("vencon"), QStringLiteral("codpedsai"))) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from vencon where codpedsai = $1 order by cod"), {cod_});
    for (int i = 0; i < r.Linhas(); ++i) acertos << TextoEm(r, i, 0);
  }
  v.Adicionar(QStringLiteral("VenCon"), acertos.join(QStringLiteral(", ")));
  if (VerificarPermissao(QStringLiteral("ImpDadPag"), QStringLiteral("CadPedSai"))) DadosPagamento(v);
  if (VerificarPermissao(QStringLiteral("ImpSitPar"), QStringLiteral("CadPedSai"))) SituacaoParcelas(v);
  if (VerificarPermissao(QStringLiteral("ImpDadTra"), QStringLiteral("CadPedSai"))) DadosTransporte(v);
  if (d_.variante.totaisPorUnidade) TotaisPorUnidade(v);
  return v;
}

// Uni001, TotUni001, ...: each unit of measure of the sale's items with its
// total quantity (the form's quantity format).
void ValoresImpressaoVenda::TotaisPorUnidade(ValoresBanda& v) const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(mercador.uni, ''), coalesce(sum(i.quaven), 0) from itepedsa i "
                     "left join mercador on mercador.cod = i.codmer where i.codped = $1 "
                     "group by mercador.uni order by 1"),
      {cod_});
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString n = QString::number(i + 1);
    v.Adicionar(QStringLiteral("Uni00") + n, TextoEm(r, i, 0));
    v.Adicionar(QStringLiteral("TotUni00") + n, FormatarValorItem(d_.formatoQuantidade, DecimalEm(r, i, 1)));
  }
}

void ValoresImpressaoVenda::DadosPagamento(ValoresBanda& v) const {
  v.Adicionar(QStringLiteral("DadPag000"), QStringLiteral("Ban.Cheque.ChPre..VlrCheque.Emitente............"));
  int n = 0;
  Decimal troco;
  const ResultadoPg parcelas = ExecutarMeu(
      QStringLiteral("select distinct pr.cod, coalesce(pr.codforpag, 0), coalesce(pr.vlrpag, 0), coalesce(pr.valtro, 0) "
                     "from parrec pr join receber r on r.cod = pr.codrec "
                     "where r.codped = $1 and coalesce(pr.codforpag, 0) <> 1 order by pr.cod"),
      {cod_});
  for (int i = 0; i < parcelas.Linhas(); ++i) {
    const int forma = InteiroEm(parcelas, i, 1);
    const bool dinheiro = forma == 2 || forma == 3;
    if (dinheiro) troco += DecimalEm(parcelas, i, 3);
    v.Adicionar(QStringLiteral("DadPag") + NumeroNaImpressao(++n),
                dinheiro ? QStringLiteral("Dinheiro").leftJustified(16) + u' ' + N10Venda(DecimalEm(parcelas, i, 2))
                         : QString());
  }
  const ResultadoPg cheques = ExecutarMeu(
      QStringLiteral("select distinct c.cod, coalesce(c.codban, 0), coalesce(c.ch, ''), coalesce(to_char(c.datpre, "
                     "'DD/MM/YYYY'), ''), coalesce(c.vlr, 0), coalesce(c.emi, '') from chxrec x "
                     "join chrec c on c.cod = x.codchrec join parrec pr on pr.cod = x.codparrec "
                     "join receber r on r.cod = pr.codrec where r.codped = $1 and pr.codforpag = 1 order by c.cod"),
      {cod_});
  for (int i = 0; i < cheques.Linhas(); ++i) {
    const int banco = InteiroEm(cheques, i, 1);
    const QString valor = N10Venda(DecimalEm(cheques, i, 4));
    const QString emitente = TextoEm(cheques, i, 5).left(20);
    const QString texto =
        banco > 989 ? QStringLiteral("Cartao").leftJustified(16) + u' ' + valor + u' ' + emitente
                    : QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(banco, 3, 10, QLatin1Char('0'))
                          .arg(TextoEm(cheques, i, 2).trimmed().rightJustified(6, u'0'), TextoEm(cheques, i, 3).left(5),
                               valor, emitente);
    v.Adicionar(QStringLiteral("DadPag") + NumeroNaImpressao(++n), texto);
  }
  v.Adicionar(QStringLiteral("ValTroco"), TextoSimplesImpressaoVenda(troco));
}

// A sale received in a grouped receipt: each instalment (numbered as Ven)
// whose due date has an instalment of that receipt's receivables shows
// whether that one is paid.
void ValoresImpressaoVenda::SituacaoParcelas(ValoresBanda& v) const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select (select coalesce(pr.pag, 0) from parrec pr join receber r on r.cod = pr.codrec "
                     "where r.codpedsairec = p.codpedsairec and pr.datven = pp.dat order by pr.cod limit 1) "
                     "from parped pp join pedsai p on p.cod = pp.codped "
                     "where pp.codped = $1 and pp.tip = 'V' and coalesce(p.codpedsairec, 0) <> 0 order by pp.dat, pp.cod"),
      {cod_});
  for (int i = 0; i < r.Linhas(); ++i)
    if (!r.Nulo(i, 0))
      v.Adicionar(QStringLiteral("SitPar") + NumeroNaImpressao(i + 1),
                  InteiroEm(r, i, 0) == 1 ? QStringLiteral("Paga") : QString());
}

void ValoresImpressaoVenda::DadosTransporte(ValoresBanda& v) const {
  const ResultadoPg vol = ExecutarMeu(
      QStringLiteral("select coalesce(mar, ''), coalesce(qua::text, ''), coalesce(esp, ''), coalesce(pesbru::text, ''), "
                     "coalesce(pesliq::text, '') from volpedsa where codpedsai = $1 order by cod limit 1"),
      {cod_});
  const char* nomes[] = {"VolMar", "VolQua", "VolEsp", "VolPesBru", "VolPesLiq"};
  for (int c = 0; c < 5; ++c) v.Adicionar(QLatin1String(nomes[c]), vol.Linhas() > 0 ? TextoEm(vol, 0, c) : QString());
  const ResultadoPg tra = ExecutarMeu(
      QStringLiteral("select coalesce(t.sitfre::text, ''), f.raz from trapedsa t left join forneced f on f.cod = t.codtra "
                     "where t.codpedsai = $1 limit 1"),
      {cod_});
  if (tra.Linhas() == 0) return;
  const bool um = TextoEm(tra, 0, 0).trimmed() == QLatin1String("1");
  v.Adicionar(QStringLiteral("SitFre"), um == d_.variante.freteEmitenteComUm ? QStringLiteral("Emitente")
                                                                             : QStringLiteral("Destinatário"));
  if (!tra.Nulo(0, 1)) v.Adicionar(QStringLiteral("Tra"), TextoEm(tra, 0, 1));
}

void ImprimirVendasAgrupadas(tRelSof1& motor, int codVenda) {
  if (!VerificarPermissao(QStringLiteral("ImpVenAgr"), QStringLiteral("CadPedSai"))) return;
  const ResultadoPg cheque = ExecutarMeu(
      QStringLiteral("select x.codchrec from chxrec x join parrec pr on pr.cod = x.codparrec "
                     "join receber r on r.cod = pr.codrec where r.codped = $1 order by x.cod limit 1"),
      {codVenda});
  if (cheque.Linhas() == 0) return;
  const ResultadoPg vendas = ExecutarMeu(
      QStringLiteral("select p.cod, coalesce(p.valbru, 0), coalesce(p.valliq, 0), coalesce(c.raz, '') from pedsai p "
                     "left join cliente c on c.cod = p.codcli where p.cod <> $2 and p.cod in (select r.codped from chxrec x "
                     "join parrec pr on pr.cod = x.codparrec join receber r on r.cod = pr.codrec where x.codchrec = $1) "
                     "order by p.cod"),
      {InteiroEm(cheque, 0, 0), codVenda});
  if (vendas.Linhas() == 0) return;
  const auto linha = [&motor](const QString& texto) { motor.ImpArray({QStringLiteral("CodBar")}, {texto}, motor.pNiv1); };
  linha(QString());
  linha(QStringLiteral("****************************** ROMANEIOS AGRUPADOS *******************************"));
  linha(QStringLiteral("Número Valor Bruto    Valor Líq.     Cliente"));
  Decimal bruto, liquido;
  const QString cinco(5, u' ');
  for (int i = 0; i < vendas.Linhas(); ++i) {
    bruto += DecimalEm(vendas, i, 1);
    liquido += DecimalEm(vendas, i, 2);
    linha(QStringLiteral("%1").arg(InteiroEm(vendas, i, 0), 8, 10, QLatin1Char('0')) + u' ' + N9Venda(DecimalEm(vendas, i, 1)) +
          cinco + N9Venda(DecimalEm(vendas, i, 2)) + cinco + TextoEm(vendas, i, 3).left(38));
  }
  linha(QStringLiteral("Total:   ") + N9Venda(bruto) + cinco + N9Venda(liquido) + cinco + QString::number(vendas.Linhas()));
}
