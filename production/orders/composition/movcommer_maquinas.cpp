// The machines tab of TMovComMer: the product's machines, and for the one
// under the cursor its employee types and its accessories and tools.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"
#include "production/orders/composition/roteiro.h"

namespace {
using namespace composicao;

QString TextoMaquina(const QTableWidget* g, int c) {
  const QTableWidgetItem* i = g->item(g->currentRow(), c);
  return i ? i->text() : QString();
}
}  // namespace

// The name of a code or reference shown beside its field while it is typed.
void TMovComMer::MostrarNome(const char* campo, const char* rotulo, const QString& sql) {
  auto* nome = findChild<QLabel*>(QLatin1String(rotulo));
  connect(CampoTexto(*this, QLatin1String(campo)), &QLineEdit::textChanged, nome, [nome, sql](const QString& texto) {
    const ResultadoPg r = ExecutarMeu(sql, {texto.trimmed()});
    nome->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  });
}

void TMovComMer::PrepararMaquinas() {
  painelMaq = std::make_unique<PainelEdicao>(*this, QStringLiteral("Maq"));
  painelFun = std::make_unique<PainelEdicao>(*this, QStringLiteral("Fun"));
  painelAMq = std::make_unique<PainelEdicao>(*this, QStringLiteral("AMq"));
  PrepararGrade(painelMaq->grade, {"Cód", "Operação", "Cód", "Máquina / Equipamento", "Tempo"}, {0, 2});
  PrepararGrade(painelFun->grade, {"Cód", "Tipo Funcionário"}, {0});
  PrepararGrade(painelAMq->grade, {"Cód", "Acessório / Ferramenta"}, {0});
  MostrarNome("eOpeMaq", "lNomOpeMaq", QStringLiteral("select opepro from opepro where cod::text = $1"));
  MostrarNome("eMaqMaq", "lNomMaqMaq", QStringLiteral("select mer from mercador where codbar = $1 order by cod limit 1"));
  MostrarNome("eTipFun", "lNomTipFun", QStringLiteral("select tipfun from tipfun where cod::text = $1"));
  MostrarNome("eAceMaq", "lNomAceMaq", QStringLiteral("select mer from mercador where codbar = $1 order by cod limit 1"));
  PainelEdicao& m = *painelMaq;
  m.focoInicial = CampoTexto(*this, "eOpeMaq");
  m.limpar = [this] {
    for (const char* n : {"eOpeMaq", "eMaqMaq", "eTemMaq"}) CampoTexto(*this, n)->clear();
  };
  m.carregar = [this, &m] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select pm.codopepro, i.codbar, q.qua from maqprome q left join opeprome pm on pm.cod ="
                       " q.codopepromer left join mercador i on i.cod = q.codmersla where q.cod = $1"),
        {m.ChaveAtual()});
    if (!r.Linhas()) return;
    CampoTexto(*this, "eOpeMaq")->setText(InteiroEm(r, 0, 0) ? TextoEm(r, 0, 0) : QString());
    CampoTexto(*this, "eMaqMaq")->setText(TextoEm(r, 0, 1));
    CampoTexto(*this, "eTemMaq")->setText(TextoEm(r, 0, 2).left(8));
  };
  m.confirmar = [this, &m](bool inserindo) {
    GravarMaquina({inserindo ? 0 : m.ChaveAtual(), vCodMerPro, CampoTexto(*this, "eOpeMaq")->text(),
                   CampoTexto(*this, "eMaqMaq")->text(), CampoTexto(*this, "eTemMaq")->text()});
    CarregarMaquinas();
    return true;
  };
  m.excluir = [this](int chave) {
    ExcluirRoteiro(TabelaRoteiro::Maquina, chave);
    CarregarMaquinas();
  };
  connect(m.grade, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha != anterior) CarregarSubMaquina();
  });
  // The employee types and accessories of the machine under the cursor.
  struct Sub {
    PainelEdicao* painel;
    const char* campo;
    TabelaRoteiro tabela;
    void (*gravar)(int, int, const QString&);
  };
  for (const Sub& s : {Sub{painelFun.get(), "eTipFun", TabelaRoteiro::TipoFuncionario, &GravarTipoFuncionarioMaquina},
                       Sub{painelAMq.get(), "eAceMaq", TabelaRoteiro::AcessorioMaquina, &GravarAcessorioMaquina}}) {
    PainelEdicao& p = *s.painel;
    p.focoInicial = CampoTexto(*this, QLatin1String(s.campo));
    p.limpar = [this, s] { CampoTexto(*this, QLatin1String(s.campo))->clear(); };
    p.carregar = [this, s, &p] { CampoTexto(*this, QLatin1String(s.campo))->setText(TextoMaquina(p.grade, 0)); };
    p.confirmar = [this, s, &p](bool inserindo) {
      const int maquina = painelMaq->ChaveAtual();
      if (!maquina) return false;
      s.gravar(inserindo ? 0 : p.ChaveAtual(), maquina, CampoTexto(*this, QLatin1String(s.campo))->text());
      CarregarSubMaquina();
      return true;
    };
    p.excluir = [this, s](int chave) {
      ExcluirRoteiro(s.tabela, chave);
      CarregarSubMaquina();
    };
  }
}

void TMovComMer::CarregarMaquinas() {
  QTableWidget* g = painelMaq->grade;
  const int atual = g->currentRow();
  {
    const QSignalBlocker bloqueio(g);
    g->setRowCount(0);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select q.cod, pm.codopepro, o.opepro, i.codbar, i.mer, q.qua from maqprome q"
                       " left join opeprome pm on pm.cod = q.codopepromer left join opepro o on o.cod = pm.codopepro"
                       " left join mercador i on i.cod = q.codmersla where q.codmermas = $1 order by q.cod"),
        {vCodMerPro});
    for (int i = 0; i < r.Linhas(); ++i)
      AcrescentarLinha(g, InteiroEm(r, i, 0),
                       {InteiroEm(r, i, 1) ? TextoEm(r, i, 1) : QString(), TextoEm(r, i, 2), TextoEm(r, i, 3),
                        TextoEm(r, i, 4), TextoEm(r, i, 5).left(8)});
    if (g->rowCount()) g->setCurrentCell(qBound(0, atual, g->rowCount() - 1), 0);
  }
  CarregarSubMaquina();
}

void TMovComMer::CarregarSubMaquina() {
  const int maquina = painelMaq->ChaveAtual();
  struct Sub {
    PainelEdicao* painel;
    const char* sql;
  };
  for (const Sub& s :
       {Sub{painelFun.get(), "select f.cod, f.codtipfun, t.tipfun from tipfunma f left join tipfun t on t.cod ="
                             " f.codtipfun where f.codmaqpromer = $1 order by f.cod"},
        Sub{painelAMq.get(), "select a.cod, i.codbar, i.mer from acemaq a left join mercador i on i.cod = a.codmaq"
                             " where a.codmaqpromer = $1 order by a.cod"}}) {
    s.painel->grade->setRowCount(0);
    const ResultadoPg r = ExecutarMeu(QLatin1String(s.sql), {maquina});
    for (int i = 0; i < r.Linhas(); ++i)
      AcrescentarLinha(s.painel->grade, InteiroEm(r, i, 0), {TextoEm(r, i, 1), TextoEm(r, i, 2)});
  }
}
