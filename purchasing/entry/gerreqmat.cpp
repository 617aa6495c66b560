#include "purchasing/entry/gerreqmat.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVariant>

#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_gerreqmat.h"

namespace {
enum ColunaGerReqMat { cgrReq, cgrCodBar, cgrMer, cgrQtd, cgrVal, cgrCodPlaCon, cgrPlaCon, cgrCodCenCus, cgrTotal };

const QString kTituloGerReqMat = QStringLiteral("Não foi possível gerar requisição.");

// A failure that undoes the whole press, told after the rollback.
struct FalhaGerReqMat {
  QString texto;
};

int InteiroOuZeroGerReqMat(const ResultadoPg& r, int l, int c) { return r.Nulo(l, c) ? 0 : InteiroEm(r, l, c); }

QString NomeContaGerReqMat(int codPlaCon) {
  if (codPlaCon <= 0) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(placon, '') from placon where cod = $1"), {codPlaCon});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}

// The account of dotted code planoSeq (0 when none).
int ContaDoPlanoGerReqMat(const QString& planoSeq) {
  if (planoSeq.trimmed().isEmpty()) return 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from placon where trim(codseq) = $1 order by cod limit 1"), {planoSeq.trimmed()});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

int CabecalhoGerReqMat(const QString& cenCus, int codPlaCon) {
  bool numero = true;
  const int centro = cenCus.trimmed().isEmpty() ? 0 : cenCus.trimmed().toInt(&numero);
  if (!numero) throw FalhaGerReqMat{QStringLiteral("Centro de custo inválido: ") + cenCus};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into reqmat (dat, pen, entsai, codcencus, codplacon) values ($1, 1, 'S', $2, $3) "
                     "returning cod"),
      {Relogio::Agora().date(), centro ? QVariant(centro) : QVariant(), codPlaCon ? QVariant(codPlaCon) : QVariant()});
  return InteiroEm(r, 0, 0);
}

// The rows issued by this press, written only once the press commits.
struct EmitidaGerReqMat {
  int indice, codIteReqMat, codPlaCon;
};
}  // namespace

QList<LinhaGerReqMat> LinhasGerReqMat(int codPed) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, coalesce(i.codmer, 0), coalesce(m.codbar, ''), coalesce(m.mer, ''), "
                     "coalesce(i.qua, 0), coalesce(i.val, 0), coalesce(i.coditereqmat, 0), "
                     "case when coalesce(i.coditereqmat, 0) <= 0 then m.codplacon "
                     "else coalesce(nullif(r.codplacon, 0), q.codplacon) end, "
                     "case when coalesce(i.coditereqmat, 0) > 0 then q.codcencus end "
                     "from itepeden i left join mercador m on m.cod = i.codmer "
                     "left join itereqma r on r.cod = i.coditereqmat left join reqmat q on q.cod = r.codreqmat "
                     "where i.codped = $1 order by i.cod"),
      {codPed});
  QList<LinhaGerReqMat> linhas;
  for (int l = 0; l < r.Linhas(); ++l)
    linhas.append({InteiroEm(r, l, 0), InteiroEm(r, l, 1), InteiroEm(r, l, 6), TextoEm(r, l, 2).trimmed(),
                   TextoEm(r, l, 3).trimmed(), DecimalEm(r, l, 4), DecimalEm(r, l, 5), InteiroOuZeroGerReqMat(r, l, 7),
                   InteiroOuZeroGerReqMat(r, l, 8)});
  return linhas;
}

bool GerarRequisicaoMateriais(QList<LinhaGerReqMat>& linhas, const QString& cenCus, const QString& planoSeq) {
  // The refusals of rows already issued, told before anything is locked.
  QList<int> aEmitir;
  for (int i = 0; i < linhas.size(); ++i) {
    const LinhaGerReqMat& l = linhas[i];
    if (l.qua <= Decimal()) continue;
    if (l.codIteReqMat > 0) {
      ExibirMensagem(kTituloGerReqMat,
                     QStringLiteral("Não foi possível gerar requisição de materiais para o item '") + l.codBar +
                         QStringLiteral(" - ") + l.mer + QStringLiteral("'") +
                         QStringLiteral(", pois ele já foi gerado na requisiçao ") + QString::number(l.codIteReqMat) +
                         QStringLiteral("."),
                     4, 1);
      continue;
    }
    aEmitir.append(i);
  }
  if (aEmitir.isEmpty()) return true;
  QStringList avisos;
  QList<EmitidaGerReqMat> emitidas;
  try {
    TransacaoGuarda transacao;
    QList<int> produtos;
    for (int i : aEmitir) produtos << linhas[i].codMer;
    BloquearLinhasEstoquePossiveis(produtos);
    const int plano = ContaDoPlanoGerReqMat(planoSeq);
    int requisicao = 0;
    for (int i : aEmitir) {
      const LinhaGerReqMat& l = linhas[i];
      // Issued meanwhile at another workstation: left out.
      const ResultadoPg atual = ExecutarMeu(
          QStringLiteral("select coalesce(coditereqmat, 0) from itepeden where cod = $1 for update"), {l.cod});
      if (atual.Linhas() == 0 || InteiroEm(atual, 0, 0) > 0) continue;
      if (!BaixarEstoqueItem(QString::number(l.codMer), true, l.qua, true, true)) {
        avisos << UltimaMensagemErro;
        continue;
      }
      if (!requisicao) requisicao = CabecalhoGerReqMat(cenCus, plano);
      const int conta = l.codPlaCon ? l.codPlaCon : plano;
      const ResultadoPg item = ExecutarMeu(
          QStringLiteral("insert into itereqma (codreqmat, codmer, qua, val, codplacon) values ($1, $2, $3::numeric, "
                         "$4::numeric, $5) returning cod"),
          {requisicao, l.codMer, l.qua.TextoSimples(), l.val.TextoSimples(), conta ? QVariant(conta) : QVariant()});
      const int codItem = InteiroEm(item, 0, 0);
      ExecutarMeu(QStringLiteral("update itepeden set coditereqmat = $2 where cod = $1"), {l.cod, codItem});
      emitidas.append({i, codItem, conta});
    }
    transacao.Confirmar();
  } catch (const FalhaGerReqMat& f) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível gerar requisição.||Mensagem:|") + f.texto, 1, 1);
    return false;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível gerar requisição.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  for (const EmitidaGerReqMat& e : emitidas) {
    LinhaGerReqMat& l = linhas[e.indice];
    l.codIteReqMat = e.codIteReqMat;
    l.codPlaCon = e.codPlaCon;
    if (!l.codCenCus) l.codCenCus = cenCus.trimmed().toInt();
  }
  for (const QString& a : avisos) ExibirMensagem(TituloFalhaEstoqueItem, a, 1, 1);
  return true;
}

TmovGerReqMat::TmovGerReqMat(QWidget* dono) : TForm(dono) {
  Ui::TmovGerReqMat ui;
  ui.setupUi(this);
  // Made by its caller, not by CriarFormulario: the shared keys given here.
  AnexarTeclasFormulario(*this);
  eCodCenCus = ui.eCodCenCus, eCodPlaCon = ui.eCodPlaCon, gIte = ui.gIte;
  gIte->setColumnCount(cgrTotal);
  gIte->setHorizontalHeaderLabels({QStringLiteral("Req"), QStringLiteral("CodBarra"), QStringLiteral("Descrição"),
                                   QStringLiteral("Qtd"), QStringLiteral("Valor"), QStringLiteral("CodPlano"),
                                   QStringLiteral("PlanoContas"), QStringLiteral("Centro Custo")});
  gIte->horizontalHeader()->resizeSection(cgrMer, 300);
  connect(ui.bGerReqMat, &QPushButton::clicked, this, [this] { Gerar(); });
  LigarPropriedades(*this);
  CentralizarNaTela(*this);
}

void TmovGerReqMat::Carregar(int codPed) {
  linhas_ = LinhasGerReqMat(codPed);
  Mostrar();
}

void TmovGerReqMat::Mostrar() {
  gIte->setRowCount(int(linhas_.size()));
  for (int r = 0; r < linhas_.size(); ++r) {
    const LinhaGerReqMat& l = linhas_[r];
    const QStringList valores{l.codIteReqMat > 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO"), l.codBar, l.mer,
                              l.qua.Formatar(4, false), l.val.Formatar(2),
                              l.codPlaCon ? QString::number(l.codPlaCon) : QString(), NomeContaGerReqMat(l.codPlaCon),
                              l.codCenCus ? QString::number(l.codCenCus) : QString()};
    for (int c = 0; c < cgrTotal; ++c) {
      auto* celula = new QTableWidgetItem(valores[c]);
      // Only the quantity is the user's to change.
      if (c != cgrQtd) celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
      gIte->setItem(r, c, celula);
    }
  }
}

void TmovGerReqMat::LerQuantidades() {
  for (int r = 0; r < linhas_.size() && r < gIte->rowCount(); ++r)
    if (const QTableWidgetItem* c = gIte->item(r, cgrQtd))
      linhas_[r].qua = Decimal::Ler(c->text().trimmed()).value_or(Decimal());
}

void TmovGerReqMat::Gerar() {
  LerQuantidades();
  GerarRequisicaoMateriais(linhas_, eCodCenCus->EditCodigo()->text(), eCodPlaCon->EditCodigo()->text());
  Mostrar();
}
