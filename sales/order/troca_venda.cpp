#include "sales/order/troca_venda.h"

#include <stdexcept>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "sales/order/totais_venda.h"

namespace {
QVariant ValorTroca(const Decimal& v) { return QVariant::fromValue(v); }

// A refusal of an exchange operation: its heading and text are shown after
// the transaction was rolled back.
struct RecusaTroca : std::runtime_error {
  RecusaTroca(QString c, QString t) : std::runtime_error("troca"), cabecalho(std::move(c)), texto(std::move(t)) {}
  QString cabecalho, texto;
};

[[noreturn]] void RecusarTroca(const QString& cabecalho, const QString& texto) { throw RecusaTroca(cabecalho, texto); }

// Runs passo in one transaction; a refusal or an error is told under
// cabecalho after the rollback.  False then.
template <class Passo>
bool TransacaoTroca(const QString& cabecalho, Passo passo) {
  QString titulo, texto;
  try {
    TransacaoGuarda t;
    passo();
    t.Confirmar();
    return true;
  } catch (const RecusaTroca& r) {
    titulo = r.cabecalho, texto = r.texto;
  } catch (const tMeuErro& e) {
    if (e.Silencioso()) return false;
    titulo = cabecalho, texto = e.Mensagem();
  } catch (const std::exception& e) {
    titulo = cabecalho, texto = TextoDaFalha(e);
  }
  ExibirMensagem(titulo, texto, 1, 1);
  return false;
}

int SubSecaoMercadoria(int codMer, bool& existe) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(codsubsecmer, 0) from mercador where cod = $1"), {codMer});
  existe = r.Linhas() > 0;
  return existe ? InteiroEm(r, 0, 0) : 0;
}

QString NomeSubSecao(int codSubSec) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select subsecmer from subsecmer where cod = $1"), {codSubSec});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

// Pieces are counted whole, the fraction dropped.
long long PecasInteiras(const Decimal& v) { return static_cast<long long>(v.ParaDouble()); }

Decimal PecasDaSubSecao(const char* sql, int codigo, int subSecao) {
  return DecimalEm(ExecutarMeu(QString::fromLatin1(sql), {codigo, subSecao}), 0, 0);
}

// The sale locked first inside the exchange operation's transaction and the
// tab's guards taken again on it: exported, posted or commissioned at
// another workstation after the window read it refuses with the tab's text.
void BloquearVendaTroca(int codVenda, const QString& cabecalho, bool comPonto) {
  const QString texto = RecusaTrocaVenda(codVenda, comPonto, true);
  if (!texto.isEmpty()) RecusarTroca(cabecalho, texto);
}

// An operation of the sale's exchange tab: the sale locked and guarded
// (guarda: the tab's heading) before passo, in one transaction.
template <class Passo>
bool TransacaoTrocaVenda(int codVenda, const QString& guarda, bool comPonto, const QString& cabecalho, Passo passo) {
  return TransacaoTroca(cabecalho, [&] {
    BloquearVendaTroca(codVenda, guarda, comPonto);
    passo();
  });
}
}  // namespace

QString RecusaTrocaVenda(int codVenda, bool comPonto, bool bloquear) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(exportou, 0), coalesce(bai, 0), coalesce(codcom, 0) from pedsai where cod = $1") +
          (bloquear ? QStringLiteral(" for update") : QString()),
      {codVenda});
  if (r.Linhas() == 0) return QStringLiteral("Venda atual nao encontrada");
  if (InteiroEm(r, 0, 0) == 1 && !VendaExportadaLiberada(codVenda))
    return comPonto ? QStringLiteral("Venda já exportada.") : QStringLiteral("Venda já exportada");
  if (InteiroEm(r, 0, 1) == 1)
    return comPonto ? QStringLiteral("Venda já baixada, estorne a venda para poder alterá-la.")
                    : QStringLiteral("Venda já baixada");
  if (InteiroEm(r, 0, 2) > 0)
    return comPonto ? QStringLiteral("Venda com Comissão já paga.") : QStringLiteral("Venda com Comissão já paga");
  return {};
}

bool ConferirSubSecoesTroca(int codVenda, int codTroca, const std::function<void(int)>& alterarTroca) {
  const ResultadoPg devolvidos = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(m.codbar, ''), coalesce(m.mer, '') from itetrode i join mercador m on "
                     "m.cod = i.codmer where i.codtrodev = $1 order by i.cod"),
      {codTroca});
  const ResultadoPg vendidos = ExecutarMeu(
      QStringLiteral("select coalesce(m.codsubsecmer, 0) from itepedsa i join mercador m on m.cod = i.codmer "
                     "where i.codped = $1 order by i.cod"),
      {codVenda});
  for (int d = 0; d < devolvidos.Linhas(); ++d) {
    bool existe = false;
    const int s = SubSecaoMercadoria(InteiroEm(devolvidos, d, 0), existe);
    const long long r = PecasInteiras(PecasDaSubSecao(
        "select coalesce(sum(i.qua), 0) from itetrode i join mercador m on m.cod = i.codmer "
        "where i.codtrodev = $1 and m.codsubsecmer = $2", codTroca, s));
    bool presente = false;
    for (int v = 0; v < vendidos.Linhas(); ++v)
      if (InteiroEm(vendidos, v, 0) == s) presente = true;
    if (vendidos.Linhas() > 0) {
      const Decimal vendida = PecasDaSubSecao(
          "select coalesce(sum(i.quaven), 0) from itepedsa i join mercador m on m.cod = i.codmer "
          "where i.codped = $1 and m.codsubsecmer = $2", codVenda, s);
      if (vendida < Decimal(static_cast<int>(r))) {
        const int resposta = ExibirMensagemBotoes(
            QStringLiteral("Não foi possível carregar esta troca!"),
            QStringLiteral("Na devolução há ") + QString::number(r) + QStringLiteral(" peça(s) de ") + NomeSubSecao(s) +
                QStringLiteral(", porém na venda só há ") + QString::number(PecasInteiras(vendida)) +
                QStringLiteral(" peça(s). Deseja:"),
            2, {1, 2}, {QStringLiteral("&Alterar a venda"), QStringLiteral("&Alterar a troca")});
        if (resposta != 2) return false;
        if (alterarTroca) alterarTroca(codTroca);
      }
    }
    if (!presente) {
      ExibirMensagem(QStringLiteral("Não foi possível carregar esta troca!"),
                     QStringLiteral("Não foi encontrado nenhum produto na venda com a mesma subseção do produto ") +
                         TextoEm(devolvidos, d, 1) + QStringLiteral(" - ") + TextoEm(devolvidos, d, 2) +
                         QStringLiteral(" da devolução."),
                     1, 1);
      return false;
    }
  }
  return true;
}

void ProcessaTroca(int codVenda) {
  ExecutarMeu(QStringLiteral("update pedsai p set codtrodev = t.cod, valdestro = coalesce(t.valliq, 0) from trodev t "
                             "where p.cod = $1 and t.codpedsai = p.cod"),
              {codVenda});
  RecalcularTotaisVenda(codVenda);
}

// The load runs under the tab's guard on the locked sale and decides again
// on the rows as they are now: a sale that took an exchange meanwhile, or an
// exchange another sale took meanwhile (the reading dialog showed it
// pending), is refused, so no exchange is credited twice and no sale loses
// the link its exchange points back with.  Sale first, then the exchange,
// as the tab's other operations lock them.
bool CarregarTrocaDevolucao(int codVenda, int codTroca) {
  const QString cabecalho = QStringLiteral("Não pode carregar troca");
  return TransacaoTrocaVenda(codVenda, QStringLiteral("Não pode Alterar"), false, cabecalho, [&] {
    const ResultadoPg v = ExecutarMeu(
        QStringLiteral("select coalesce(codcli, 0), coalesce(conrec, 0), coalesce(codtrodev, 0) from pedsai where cod = $1"),
        {codVenda});
    if (InteiroEm(v, 0, 2) > 0) RecusarTroca(cabecalho, QStringLiteral("Venda já tem troca"));
    const ResultadoPg t = ExecutarMeu(
        QStringLiteral("select coalesce(codcli, 0), coalesce(valliq, 0), coalesce(codpedsai, 0) from trodev where cod = $1 "
                       "for update"),
        {codTroca});
    if (t.Linhas() == 0) RecusarTroca(cabecalho, QStringLiteral("Troca não encontrada"));
    if (InteiroEm(t, 0, 2) > 0 && InteiroEm(t, 0, 2) != codVenda)
      RecusarTroca(cabecalho, QStringLiteral("Troca já utilizada"));
    if (InteiroEm(v, 0, 0) != InteiroEm(t, 0, 0))
      RecusarTroca(cabecalho, QStringLiteral("Troca com cliente diferente do cliente da venda"));
    const Decimal valor = DecimalEm(t, 0, 1);
    ExecutarMeu(QStringLiteral("update pedsai set codtrodev = $2, valdestro = $3 where cod = $1"),
                {codVenda, codTroca, ValorTroca(valor)});
    if (InteiroEm(v, 0, 1) == 1) {
      const ResultadoPg r =
          ExecutarMeu(QStringLiteral("select cod from receber where codped = $1 order by cod limit 1"), {codVenda});
      if (r.Linhas() == 0) RecusarTroca(cabecalho, QStringLiteral("Receber não encontrado"));
      ExecutarMeu(QStringLiteral("insert into parrec (codrec, datven, pag, vlrpag, numpar) values ($1, $2, 0, $3, "
                                 "'Troca')"),
                  {InteiroEm(r, 0, 0), Relogio::Hoje(), ValorTroca(-valor)});
    }
    ExecutarMeu(QStringLiteral("update trodev set codpedsai = $2 where cod = $1"), {codTroca, codVenda});
    RecalcularTotaisVenda(codVenda);
  });
}

bool RemoverTrocaVenda(int codVenda, const QString& manTroDev) {
  const QString cabecalho = QStringLiteral("Não pode remover troca");
  return TransacaoTrocaVenda(codVenda, QStringLiteral("Não pode Alterar"), false, cabecalho, [&] {
    const ResultadoPg t = ExecutarMeu(
        QStringLiteral("select t.cod from trodev t join pedsai p on p.codtrodev = t.cod where p.cod = $1"), {codVenda});
    if (t.Linhas() == 0) RecusarTroca(cabecalho, QStringLiteral("Troca não encontrada"));
    const int codTroca = InteiroEm(t, 0, 0);
    const QString parcelasTroca = QStringLiteral(
        "from parrec where numpar = 'Troca' and codrec in (select cod from receber where codped = $1)");
    // Locked before the test: one received meanwhile at another workstation
    // is seen, and none is received while it is deleted.
    const ResultadoPg parcelas = ExecutarMeu(
        QStringLiteral("select coalesce(pag, 0) ") + parcelasTroca + QStringLiteral(" order by cod for update"), {codVenda});
    bool recebida = false;
    for (int i = 0; i < parcelas.Linhas(); ++i) recebida = recebida || InteiroEm(parcelas, i, 0) != 0;
    if (recebida)
      RecusarTroca(cabecalho, QStringLiteral("A parcela da troca já foi recebida.|Estorne o recebimento primeiro."));
    ExecutarMeu(QStringLiteral("delete ") + parcelasTroca, {codVenda});
    ExecutarMeu(QStringLiteral("update pedsai set codtrodev = 0, valdestro = 0 where cod = $1"), {codVenda});
    if (manTroDev.trimmed() == QLatin1String("0")) {
      const ResultadoPg itens = ExecutarMeu(
          QStringLiteral("select cod, codmer, coalesce(qua, 0) from itetrode where codtrodev = $1 order by cod"),
          {codTroca});
      QList<int> produtos;
      for (int i = 0; i < itens.Linhas(); ++i) produtos << InteiroEm(itens, i, 1);
      BloquearLinhasEstoque(produtos);
      for (int i = 0; i < itens.Linhas(); ++i) {
        if (!BaixarEstoqueItem(TextoEm(itens, i, 1), true, DecimalEm(itens, i, 2), true, true))
          RecusarTroca(TituloFalhaEstoqueItem, UltimaMensagemErro);
        ExecutarMeu(QStringLiteral("delete from itetrode where cod = $1"), {InteiroEm(itens, i, 0)});
      }
      ExecutarMeu(QStringLiteral("delete from trodev where cod = $1"), {codTroca});
    } else {
      ExecutarMeu(QStringLiteral("update trodev set codpedsai = null where cod = $1"), {codTroca});
    }
    RecalcularTotaisVenda(codVenda);
  });
}

int TrocaDaVenda(int codVenda) {
  const ResultadoPg t =
      ExecutarMeu(QStringLiteral("select cod from trodev where codpedsai = $1 order by cod limit 1"), {codVenda});
  if (t.Linhas() > 0) return InteiroEm(t, 0, 0);
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into trodev (dat, codcli, codven, codpedsai, codcat, valliq) "
                                              "select $2, codcli, codven, cod, codcat, 0 from pedsai where cod = $1 "
                                              "returning cod"),
                               {codVenda, Relogio::Hoje()}),
                   0, 0);
}

bool InserirItensTroca(int codVenda, const std::vector<ItemTroca>& itens, std::vector<int>& codigos) {
  codigos.clear();
  std::vector<int> novos;
  const bool ok = TransacaoTrocaVenda(codVenda, QStringLiteral("Não pode Inserir"), true, QStringLiteral("Erro desconhecido"), [&] {
    const int codTroca = TrocaDaVenda(codVenda);
    QList<int> produtos;
    for (const ItemTroca& i : itens)
      if (i.Qua > Decimal()) produtos << i.CodMer;
    BloquearLinhasEstoque(produtos);
    for (const ItemTroca& i : itens) {
      if (i.Qua <= Decimal()) continue;
      if (!BaixarEstoqueItem(QString::number(i.CodMer), false, i.Qua, true, true))
        RecusarTroca(TituloFalhaEstoqueItem, UltimaMensagemErro);
      try {
        novos.push_back(InteiroEm(
            ExecutarMeu(QStringLiteral("insert into itetrode (codtrodev, codmer, qua, val, valcus) values ($1, $2, $3, "
                                       "$4, $5) returning cod"),
                        {codTroca, i.CodMer, ValorTroca(i.Qua), ValorTroca(i.Val), ValorTroca(i.ValCus)}),
            0, 0));
      } catch (const std::exception& e) {
        throw tMeuErro(QStringLiteral("Não foi possível inserir item da Devolução.||Mensagem:|") + TextoDaFalha(e));
      }
      ExecutarMeu(QStringLiteral("update trodev set valliq = coalesce(valliq, 0) + $2 where cod = $1"),
                  {codTroca, ValorTroca(i.Qua * i.Val)});
    }
    ProcessaTroca(codVenda);
  });
  if (ok) codigos = novos;
  return ok;
}

bool ExcluirItemTroca(int codVenda, int codItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), coalesce(i.val, 0), i.codtrodev from itetrode i join trodev "
                     "t on t.cod = i.codtrodev where i.cod = $1 and t.codpedsai = $2"),
      {codItem, codVenda});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return false;
  }
  const int codTroca = InteiroEm(r, 0, 3);
  return TransacaoTrocaVenda(codVenda, QStringLiteral("Não pode Excluir"), true, QStringLiteral("Erro Desconhecido"), [&] {
    // The exchange and then the item locked and read again: an item deleted
    // at another workstation meanwhile is not taken out of stock twice, nor
    // one of an exchange taken out of the sale.
    const ResultadoPg t =
        ExecutarMeu(QStringLiteral("select coalesce(codpedsai, 0) from trodev where cod = $1 for update"), {codTroca});
    const ResultadoPg i = ExecutarMeu(
        QStringLiteral("select codmer, coalesce(qua, 0), coalesce(val, 0) from itetrode where cod = $1 and codtrodev = $2 "
                       "for update"),
        {codItem, codTroca});
    if (t.Linhas() == 0 || InteiroEm(t, 0, 0) != codVenda || i.Linhas() == 0)
      RecusarTroca(QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado"));
    const Decimal qua = DecimalEm(i, 0, 1);
    if (!BaixarEstoqueItem(TextoEm(i, 0, 0), true, qua, true, true)) RecusarTroca(TituloFalhaEstoqueItem, UltimaMensagemErro);
    try {
      ExecutarMeu(QStringLiteral("update trodev set valliq = coalesce(valliq, 0) - $2 where cod = $1"),
                  {codTroca, ValorTroca(qua * DecimalEm(i, 0, 2))});
      ProcessaTroca(codVenda);
      ExecutarMeu(QStringLiteral("delete from itetrode where cod = $1"), {codItem});
    } catch (const std::exception& e) {
      throw tMeuErro(QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e));
    }
  });
}
