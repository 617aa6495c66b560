#include "sales/documents/estorno_consignado.h"

#include <QVariant>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

// The tables and fields of the document of each mode.
struct TabelasEstorno {
  QString cabecalho, linhas, impostos, ligacaoImposto, quantidade, valor, parte, tabelaParte, log;
};

TabelasEstorno TabelasDoModoEstorno(bool venCon) {
  if (venCon)
    return {QStringLiteral("pedsai"), QStringLiteral("itepedsa"), QStringLiteral("imppedsa"),
            QStringLiteral("coditepedsai"), QStringLiteral("quaven"), QStringLiteral("valven"),
            QStringLiteral("codcli"), QStringLiteral("cliente"), QStringLiteral("PedSai")};
  return {QStringLiteral("pedent"), QStringLiteral("itepeden"), QStringLiteral("imppeden"),
          QStringLiteral("coditepedent"), QStringLiteral("qua"), QStringLiteral("val"),
          QStringLiteral("codfor"), QStringLiteral("forneced"), QStringLiteral("PedEnt")};
}

QDate DataEstorno(const ResultadoPg& r, int i, int c) {
  return r.Nulo(i, c) ? QDate() : QDate::fromString(r.Texto(i, c), Qt::ISODate);
}

void LerDocumentoEstorno(PainelEstorno& p, int codPedSai) {
  const TabelasEstorno t = TabelasDoModoEstorno(p.VenCon);
  const QString vendedor = p.VenCon ? QStringLiteral("coalesce(vendedor.ven, '')") : QStringLiteral("''");
  const QString juntaVendedor =
      p.VenCon ? QStringLiteral(" left join vendedor on vendedor.cod = d.codven") : QString();
  const QString liquido = p.VenCon ? QStringLiteral("coalesce(d.valliq, 0)")
                                   : QStringLiteral("coalesce(d.valbru, 0) + coalesce(d.valdes, 0) + coalesce(d.valimp, 0)");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select d.cod, d.dat, coalesce(pa.fan, ''), %1, coalesce(d.valbru, 0), %2, i.codmer, "
                     "mercador.codbar, mercador.mer, mercador.codtam, padmer.padmer, coalesce(i.%3, 0), "
                     "coalesce(i.%4, 0) from %5 d left join %6 i on i.codped = d.cod "
                     "left join %7 pa on pa.cod = d.%8 left join mercador on mercador.cod = i.codmer "
                     "left join padmer on padmer.cod = mercador.codpad%9 where d.cod = $1 order by i.cod")
          .arg(vendedor, liquido, t.quantidade, t.valor, t.cabecalho, t.linhas, t.tabelaParte, t.parte, juntaVendedor),
      {codPedSai});
  for (int i = 0; i < r.Linhas(); ++i) {
    if (i == 0) {
      p.CodDocumento = InteiroEm(r, 0, 0);
      p.Dat = DataEstorno(r, 0, 1);
      p.Parte = TextoEm(r, 0, 2);
      p.Vendedor = TextoEm(r, 0, 3);
      p.ValBru = DecimalEm(r, 0, 4);
      p.ValLiq = DecimalEm(r, 0, 5);
    }
    if (r.Nulo(i, 6)) continue;
    LinhaDocumentoEstorno l{InteiroEm(r, i, 6), TextoEm(r, i, 7), TextoEm(r, i, 8), TextoEm(r, i, 9),
                            TextoEm(r, i, 10), DecimalEm(r, i, 11), DecimalEm(r, i, 12)};
    p.QuaTot += l.Qua;
    p.Linhas.push_back(l);
  }
}

void LerMovimentosEstorno(PainelEstorno& p, int codPedSai) {
  // The party table follows the mode, never the text of the query.
  const QString parte = p.VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select vencon.cod, vencon.dat, coalesce(vencon.codven, 0), coalesce(vendedor.ven, ''), "
                     "coalesce(vencon.entsai, ''), itevenco.codmer, mercador.codbar, mercador.mer, mercador.codtam, "
                     "padmer.padmer, coalesce(itevenco.qua, 0), coalesce(itevenco.val, 0), itevenco.cod "
                     "from vencon left join itevenco on itevenco.codvencon = vencon.cod "
                     "left join /*cliente*/ on /*cliente*/.cod = vencon.codcli "
                     "left join vendedor on vendedor.cod = vencon.codven "
                     "left join mercador on mercador.cod = itevenco.codmer "
                     "left join padmer on padmer.cod = mercador.codpad "
                     "where vencon.clifor = $1 and vencon.codpedsai = $2 order by vencon.cod, itevenco.cod")
          .replace(QStringLiteral("/*cliente*/"), parte),
      {p.VenCon ? QStringLiteral("C") : QStringLiteral("F"), codPedSai});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    if (p.Movimentos.empty() || p.Movimentos.back().Cod != cod) {
      MovimentoEstorno m;
      m.Cod = cod;
      m.Dat = DataEstorno(r, i, 1);
      m.CodVen = InteiroEm(r, i, 2);
      m.Ven = TextoEm(r, i, 3);
      m.EntSai = TextoEm(r, i, 4) == QLatin1String("E") ? QStringLiteral("Entrada") : QStringLiteral("Saída");
      p.Movimentos.push_back(m);
    }
    MovimentoEstorno& m = p.Movimentos.back();
    if (!r.Nulo(i, 12)) {
      LinhaMovimentoEstorno l{cod, InteiroEm(r, i, 5), TextoEm(r, i, 6), TextoEm(r, i, 7), TextoEm(r, i, 8),
                              TextoEm(r, i, 9), DecimalEm(r, i, 10), DecimalEm(r, i, 11)};
      m.QuaTot += l.Qua;
      m.ValTot += l.ValTot();
      p.LinhasMovimentos.push_back(l);
    }
  }
  for (const MovimentoEstorno& m : p.Movimentos) (m.EntSai == QLatin1String("Entrada") ? p.QuaDev : p.QuaRet) += m.QuaTot;
}

void ExcluirLinhasDocumentoEstorno(const PainelEstorno& p, const TabelasEstorno& t) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codmer, coalesce(%1, 0), coalesce(oricon, 0) from %2 where codped = $1 order by cod")
          .arg(t.quantidade, t.linhas),
      {p.CodDocumento});
  QList<int> produtos;
  for (int i = 0; i < r.Linhas(); ++i)
    if (InteiroEm(r, i, 3) != 1) produtos << InteiroEm(r, i, 1);
  // A row the database refuses is left to its line's move, which tells it.
  BloquearLinhasEstoquePossiveis(produtos);
  for (int i = 0; i < r.Linhas(); ++i) {
    // A line added after the settlement moved the estimated stock when it
    // was written; the consignment's own lines moved none.
    if (InteiroEm(r, i, 3) != 1 && !BaixarEstoqueItem(TextoEm(r, i, 1), !p.VenCon, DecimalEm(r, i, 2), true, false))
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"),
                              QStringLiteral("Item não encontrado||") + UltimaMensagemErro};
    if (RegCli.Cadastro[EmpresaAtual].NotaFiscal)
      ExecutarMeu(QStringLiteral("delete from %1 where %2 = $1").arg(t.impostos, t.ligacaoImposto), {InteiroEm(r, i, 0)});
    ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(t.linhas), {InteiroEm(r, i, 0)});
  }
}

void ManterCabecalhoVazioEstorno(const PainelEstorno& p, const TabelasEstorno& t) {
  QString extra;
  QVariantList valores{p.CodDocumento};
  if (ExisteColuna(t.cabecalho, QStringLiteral("obs"))) {
    extra += QStringLiteral(", obs = coalesce(obs, '') || $2");
    valores << QStringLiteral("Os itens dessa ") + p.Palavra() +
                   QStringLiteral(" foram excluídos pelo processo de estorno de acerto de consignado.");
  }
  if (ExisteColuna(t.cabecalho, QStringLiteral("exportou"))) extra += QStringLiteral(", exportou = 0");
  if (p.VenCon) extra += QStringLiteral(", valliq = 0");
  ExecutarMeu(QStringLiteral("update %1 set valbru = 0, valimp = 0, valdes = 0%2 where cod = $1").arg(t.cabecalho, extra),
              valores);
}

// The log's operation for each consignment movement the reversal reopens.
QString OperacaoReaberturaEstorno() {
  return QStringLiteral("Alteração pelo estorno de acerto de consignado. |Usuário: ") + Pg.gCodUsuario;
}

void ReabrirMovimentosEstorno(const PainelEstorno& p) {
  const QString exportou = ExisteColuna(QStringLiteral("vencon"), QStringLiteral("exportou"))
                               ? QStringLiteral(", exportou = 0")
                               : QString();
  for (const MovimentoEstorno& m : p.Movimentos) {
    if (ExecutarMeu(QStringLiteral("update vencon set pen = 1, codpedsai = null%1 where cod = $1").arg(exportou), {m.Cod})
            .Afetadas() == 0)
      continue;
    RegistrarLogOperacao(QStringLiteral("VenCon"), QString::number(m.Cod), OperacaoReaberturaEstorno(), QString(),
                         QString(), QString());
  }
}

}  // namespace

PainelEstorno LerPainelEstorno(bool venCon, int codPedSai) {
  PainelEstorno p;
  p.VenCon = venCon;
  LerDocumentoEstorno(p, codPedSai);
  LerMovimentosEstorno(p, codPedSai);
  return p;
}

QString RecusaEstornoDocumento(const PainelEstorno& p, bool& encontrado) {
  const TabelasEstorno t = TabelasDoModoEstorno(p.VenCon);
  const bool exportou = ExisteColuna(t.cabecalho, QStringLiteral("exportou"));
  const QString extras = p.VenCon ? QStringLiteral(", coalesce(codcom, 0), coalesce(codtrodev, 0)") : QString();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select %1, coalesce(bai, 0)%2 from %3 where cod = $1")
                      .arg(exportou ? QStringLiteral("coalesce(exportou, 0)") : QStringLiteral("0"), extras, t.cabecalho),
                  {p.CodDocumento});
  encontrado = p.CodDocumento > 0 && r.Linhas() > 0;
  if (!encontrado) return {};
  const QString palavra = p.Palavra();
  if (InteiroEm(r, 0, 0) == 1) return QStringLiteral("A ") + palavra + QStringLiteral(" já foi exportada");
  if (InteiroEm(r, 0, 1) == 1)
    return QStringLiteral("A ") + palavra + QStringLiteral(" já foi baixada, estorne o financeiro ") +
           QStringLiteral("da ") + palavra + QStringLiteral(" primeiro.");
  if (p.VenCon && InteiroEm(r, 0, 2) >= 1) return QStringLiteral("A venda está com comissão paga.");
  if (p.VenCon && InteiroEm(r, 0, 3) >= 1)
    return QStringLiteral("A venda está vinculada a uma troca.||Remova a troca antes de estornar o acerto do consignado.");
  return {};
}

bool EstornarAcertoConsignado(const PainelEstorno& p, bool podeExcluir) {
  const TabelasEstorno t = TabelasDoModoEstorno(p.VenCon);
  // The reason for the reopened movements' log rows is asked before the
  // transaction, and only when there are movements to reopen.
  std::optional<MotivoLogAntecipado> motivo;
  if (!p.Movimentos.empty()) motivo.emplace(QStringLiteral("VenCon"), OperacaoReaberturaEstorno());
  try {
    TransacaoGuarda transacao;
    // The document's checks were made before the panel closed: taken again
    // on its locked row, so a document posted, exported or linked at
    // another workstation meanwhile is refused instead of deleted.
    ExecutarMeu(QStringLiteral("select cod from %1 where cod = $1 for update").arg(t.cabecalho), {p.CodDocumento});
    bool encontrado = false;
    const QString recusa = RecusaEstornoDocumento(p, encontrado);
    if (!encontrado) throw RecusaSobBloqueio{};
    if (!recusa.isEmpty()) throw RecusaSobBloqueio{QStringLiteral("Não pode estornar"), recusa};
    ExcluirLinhasDocumentoEstorno(p, t);
    if (podeExcluir)
      ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(t.cabecalho), {p.CodDocumento});
    else
      ManterCabecalhoVazioEstorno(p, t);
    ReabrirMovimentosEstorno(p);
    transacao.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode estornar o acerto do consigado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Acerto estornado"), QStringLiteral("O acerto de consignado foi estornado com sucesso."),
                 4, 1);
  RegistrarLogOperacao(t.log, QString::number(p.CodDocumento),
                       (podeExcluir ? QStringLiteral("Exclusão por estorno de acerto de consignado. |Usuário: ")
                                    : QStringLiteral("Alteração pelo estorno de acerto de consignado. |Usuário: ")) +
                           Pg.gCodUsuario,
                       QString(), QString(), QString());
  return true;
}
