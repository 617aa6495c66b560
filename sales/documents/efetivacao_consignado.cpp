#include "sales/documents/efetivacao_consignado.h"

#include <QDateTime>
#include <QVariant>

#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "sales/documents/motor_consignado.h"

namespace {

// A refusal already worded; the catch shows it and rolls back.
struct FalhaEfetivacao {
  QString cabecalho, texto;
};

const Decimal UmCentavoEfetivacao = Decimal::DeBruto(100);

QVariant DecEfetivacao(const Decimal& d) { return QVariant::fromValue(d); }

QString ListaTicadosAcerto(const MotorConsignado& m, int& quantos) {
  QStringList c;
  for (const MovimentoConsignado& v : m.cVenCon)
    if (v.Sel) c << QString::number(v.cod);
  quantos = static_cast<int>(c.size());
  return c.join(QLatin1Char(','));
}

// The ticked movements locked for the rest of the transaction; every one
// must still exist and be pending (another screen may have settled them).
void TravarMovimentosAcerto(const QString& lista, int quantos) {
  if (quantos == 0) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pen, 0) from vencon where cod in (%1) order by cod for update").arg(lista));
  bool pendentes = r.Linhas() == quantos;
  for (int i = 0; pendentes && i < r.Linhas(); ++i) pendentes = InteiroEm(r, i, 1) == 1;
  if (!pendentes) throw FalhaEfetivacao{QStringLiteral("Não pode Efetivar Venda"), QStringLiteral("Movimento já concluído")};
}

// The split-off return movement: a copy of movimento (code aside), pending,
// dated today, free of any screen.
int CriarMovimentoSeparado(int movimento, const QString& hoje) {
  const ResultadoPg c = ExecutarMeu(QStringLiteral(
      "select string_agg(quote_ident(column_name), ',' order by ordinal_position) from information_schema.columns "
      "where table_schema = current_schema() and table_name = 'vencon' and column_name <> 'cod'"));
  const QString colunas = TextoEm(c, 0, 0);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into vencon (%1) select %1 from vencon where cod = $1 returning cod").arg(colunas), {movimento});
  if (r.Linhas() == 0) throw FalhaEfetivacao{};
  const int cod = InteiroEm(r, 0, 0);
  ExecutarMeu(QStringLiteral("update vencon set dat = $2, obs = $3, acecon = null, pen = 1 where cod = $1"),
              {cod, Relogio::Hoje(),
               QStringLiteral("Consignado criado automaticamente devido acerto parcial feito no dia ") + hoje});
  return cod;
}

// The returns of one product beyond what left of it (q < 0 pieces) move
// from a return line that holds them into the split-off movement.
void TratarItensNegativos(const MotorConsignado& m, const ProdutoConsignado& p, int& separado) {
  const Decimal q = p.QuaVen();
  const DetalheConsignado* origem = nullptr;
  for (const DetalheConsignado& d : m.cDetIteCon)
    if (d.CodMer == p.codmer && d.EntSai.trimmed() == m.RetornoModo() && d.Qua <= q) {
      origem = &d;
      break;
    }
  if (!origem) throw FalhaEfetivacao{};
  const QString exportou = ExisteColuna(QStringLiteral("itevenco"), QStringLiteral("exportou"))
                               ? QStringLiteral(", exportou = 0")
                               : QString();
  if (ExecutarMeu(QStringLiteral("update itevenco set qua = qua + $2%1 where cod = $1").arg(exportou),
                  {origem->CodIteVenCon, DecEfetivacao(q)})
          .Afetadas() == 0)
    throw FalhaEfetivacao{};
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  if (ExecutarMeu(QStringLiteral("update vencon set obs = $2 where cod = $1"),
                  {origem->CodVenCon, QStringLiteral("Consignado alterado devido acerto parcial feito no dia ") + hoje})
          .Afetadas() == 0)
    throw FalhaEfetivacao{};
  if (separado == 0) separado = CriarMovimentoSeparado(origem->CodVenCon, hoje);
  ExecutarMeu(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) values ($1, $2, $3, $4)"),
              {separado, p.codmer, DecEfetivacao(-q), DecEfetivacao(p.valuni)});
}

void SepararDevolucoesExcedentes(const MotorConsignado& m) {
  int separado = 0;
  try {
    for (const ProdutoConsignado& p : m.cIteCon)
      if (p.QuaVen() < Decimal(0)) TratarItensNegativos(m, p, separado);
  } catch (const std::exception&) {
    throw FalhaEfetivacao{QStringLiteral("Erro ao confirmar consignado"),
                          QStringLiteral("Não foi possivel tratar os itens negativos")};
  } catch (const FalhaEfetivacao&) {
    throw FalhaEfetivacao{QStringLiteral("Erro ao confirmar consignado"),
                          QStringLiteral("Não foi possivel tratar os itens negativos")};
  }
}

int GravarCabecalhoAcerto(const MotorConsignado& m, int codVen) {
  const QVariant cat = CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant();
  const int parte = m.eCodCli.trimmed().toInt();
  ResultadoPg r;
  if (m.VenCon) {
    r = ExecutarMeu(QStringLiteral(
                        "insert into pedsai (codcli, codven, dat, vencon, codcat, bai, notfisimp, conrec, coddig, "
                        "codgui, numficgui, valbru, valliq) select $1, $2, $3, 1, $4, 1, 0, 0, $5, "
                        "(select codgui from cliente where cod = $1), (select numficgui from cliente where cod = $1), "
                        "0, 0 returning cod"),
                    {parte, codVen > 0 ? QVariant(codVen) : QVariant(), Relogio::Hoje(), cat,
                     Pg.gCodUsuario.isEmpty() ? QVariant() : QVariant(Pg.gCodUsuario.toInt())});
  } else {
    r = ExecutarMeu(QStringLiteral("insert into pedent (codfor, dat, vencon, codcat, bai, valbru) "
                                   "values ($1, $2, 1, $3, 1, 0) returning cod"),
                    {parte, Relogio::Hoje(), cat});
  }
  const int cod = InteiroEm(r, 0, 0);
  const QString tabela = m.VenCon ? QStringLiteral("pedsai") : QStringLiteral("pedent");
  if (ExisteColuna(tabela, QStringLiteral("hor")))
    ExecutarMeu(QStringLiteral("update %1 set hor = $2 where cod = $1").arg(tabela),
                {cod, Relogio::Agora().time().toString(QStringLiteral("HH:mm:ss"))});
  return cod;
}

void GravarLinhasAcerto(const MotorConsignado& m, int cod) {
  Decimal total;
  for (const ProdutoConsignado& p : m.cIteCon) {
    if (p.QuaVen() <= UmCentavoEfetivacao) continue;
    if (m.VenCon)
      ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, oricon, quaven, valven, valcus) "
                                 "values ($1, $2, 1, $3, $4, (select valcus from mercador where cod = $2))"),
                  {cod, p.codmer, DecEfetivacao(p.QuaVen()), DecEfetivacao(p.valuni)});
    else
      ExecutarMeu(QStringLiteral("insert into itepeden (codped, codmer, oricon, qua, val) values ($1, $2, 1, $3, $4)"),
                  {cod, p.codmer, DecEfetivacao(p.QuaVen()), DecEfetivacao(p.valuni)});
    total += ArredondarValor(p.QuaVen() * p.valuni);
  }
  if (m.VenCon)
    ExecutarMeu(QStringLiteral("update pedsai set valbru = $2, valliq = $2 where cod = $1"), {cod, DecEfetivacao(total)});
  else
    ExecutarMeu(QStringLiteral("update pedent set valbru = $2 where cod = $1"), {cod, DecEfetivacao(total)});
}

void FecharMovimentosAcerto(const QString& lista, int codDoc) {
  const QString exportou = ExisteColuna(QStringLiteral("vencon"), QStringLiteral("exportou"))
                               ? QStringLiteral(", exportou = 0")
                               : QString();
  ExecutarMeu(QStringLiteral("update vencon set pen = 0, codpedsai = $1, acecon = null%1 where cod in (%2)")
                  .arg(exportou, lista),
              {codDoc > 0 ? QVariant(codDoc) : QVariant()});
}

}  // namespace

ResultadoEfetivacao EfetivarConsignado(const MotorConsignado& m, int codVen) {
  ResultadoEfetivacao res;
  for (const ProdutoConsignado& p : m.cIteCon)
    if (p.QuaVen() > UmCentavoEfetivacao) res.Vendido = true;
  int quantos = 0;
  const QString lista = ListaTicadosAcerto(m, quantos);
  try {
    TransacaoGuarda transacao;
    TravarMovimentosAcerto(lista, quantos);
    SepararDevolucoesExcedentes(m);
    if (res.Vendido) {
      res.CodDocumento = GravarCabecalhoAcerto(m, codVen);
      GravarLinhasAcerto(m, res.CodDocumento);
    }
    if (quantos > 0) FecharMovimentosAcerto(lista, res.CodDocumento);
    // The settlement moves no stock: the document is left not posted.
    if (res.Vendido && !BaixarEstoque(m.VenCon, true, res.CodDocumento))
      throw FalhaEfetivacao{QStringLiteral("Erro ao baixar estoque"), UltimaMensagemErro};
    transacao.Confirmar();
    res.Ok = true;
  } catch (const FalhaEfetivacao& f) {
    ExibirMensagem(f.cabecalho, f.texto, 1, 1);
    res.CodDocumento = 0;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível gerar movimento||Mensagem:|") + TextoDaFalha(e), 1, 1);
    res.CodDocumento = 0;
  }
  return res;
}
