// The tabs "Detalhes das Operações" and "Criação" of TMovComMer.
#include <QDate>
#include <QLineEdit>
#include <QTableWidget>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"
#include "production/orders/composition/roteiro.h"

namespace {
using namespace composicao;

QString DataDoBanco(const QString& texto) {
  const QDate d = QDate::fromString(texto.left(10), Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
}  // namespace

void TMovComMer::PrepararDetalhes() {
  painelDtl = std::make_unique<PainelEdicao>(*this, QStringLiteral("Dtl"));
  PainelEdicao& p = *painelDtl;
  PrepararGrade(p.grade, {"Código", "Cód", "Operação", "Cód", "Cor", "Tamanho", "Detalhes"}, {0, 1});
  p.focoInicial = CampoTexto(*this, "eTamDtl");
  p.limpar = [this] {
    for (const char* n : {"eTamDtl", "eCorDtl", "eOpeDtl", "eDetDtl"}) CampoTexto(*this, n)->clear();
  };
  p.carregar = [this, &p] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codtam, codopepro, codpad, det from detopepromer where cod = $1"), {p.ChaveAtual()});
    if (!r.Linhas()) return;
    CampoTexto(*this, "eTamDtl")->setText(TextoEm(r, 0, 0));
    CampoTexto(*this, "eOpeDtl")->setText(InteiroEm(r, 0, 1) ? TextoEm(r, 0, 1) : QString());
    CampoTexto(*this, "eCorDtl")->setText(TextoEm(r, 0, 2));
    CampoTexto(*this, "eDetDtl")->setText(TextoEm(r, 0, 3));
  };
  p.confirmar = [this, &p](bool inserindo) {
    GravarDetalhe({inserindo ? 0 : p.ChaveAtual(), eCodBar->text(), CampoTexto(*this, "eTamDtl")->text(),
                   CampoTexto(*this, "eCorDtl")->text(), CampoTexto(*this, "eOpeDtl")->text(),
                   CampoTexto(*this, "eDetDtl")->text()});
    CarregarDetalhes();
    return true;
  };
  p.excluir = [this](int chave) {
    ExcluirRoteiro(TabelaRoteiro::Detalhe, chave);
    CarregarDetalhes();
  };
}

void TMovComMer::CarregarDetalhes() {
  QTableWidget* g = painelDtl->grade;
  const int atual = g->currentRow();
  g->setRowCount(0);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select d.cod, d.codopepro, o.opepro, d.codpad, p.padmer, d.codtam, d.det from detopepromer d"
                     " left join opepro o on o.cod = d.codopepro left join padmer p on p.cod = d.codpad"
                     " where d.codmer = $1 order by d.cod"),
      {RetornaMercadoriaFichaTecnica(eCodBar->text())});
  for (int i = 0; i < r.Linhas(); ++i)
    AcrescentarLinha(g, InteiroEm(r, i, 0),
                     {TextoEm(r, i, 0), InteiroEm(r, i, 1) ? TextoEm(r, i, 1) : QString(), TextoEm(r, i, 2),
                      TextoEm(r, i, 3), TextoEm(r, i, 4), TextoEm(r, i, 5), TextoEm(r, i, 6)});
  if (g->rowCount()) g->setCurrentCell(qBound(0, atual, g->rowCount() - 1), 0);
}

void TMovComMer::PrepararCriacao() {
  painelCri = std::make_unique<PainelEdicao>(*this, QStringLiteral("Cri"));
  PainelEdicao& p = *painelCri;
  PrepararGrade(p.grade, {"Op. Criação", "Data Inicial", "Data Final", "Quant.", "Obs."}, {3});
  MostrarNome("eOpeCri", "lNomOpeCri", QStringLiteral("select opecrimer from opecrimer where cod::text = $1"));
  p.focoInicial = CampoTexto(*this, "eOpeCri");
  p.limpar = [this] {
    for (const char* n : {"eOpeCri", "eIniCri", "eFinCri", "eQuaCri", "eObsCri"}) CampoTexto(*this, n)->clear();
  };
  p.carregar = [this, &p] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codopecrimer, datini, datfin, quaref, obs from crimer where cod = $1"), {p.ChaveAtual()});
    if (!r.Linhas()) return;
    CampoTexto(*this, "eOpeCri")->setText(InteiroEm(r, 0, 0) ? TextoEm(r, 0, 0) : QString());
    CampoTexto(*this, "eIniCri")->setText(DataDoBanco(TextoEm(r, 0, 1)));
    CampoTexto(*this, "eFinCri")->setText(DataDoBanco(TextoEm(r, 0, 2)));
    CampoTexto(*this, "eQuaCri")->setText(TextoEm(r, 0, 3));
    CampoTexto(*this, "eObsCri")->setText(TextoEm(r, 0, 4));
  };
  p.confirmar = [this, &p](bool inserindo) {
    GravarCriacao({inserindo ? 0 : p.ChaveAtual(), vCodMerPro, CampoTexto(*this, "eOpeCri")->text(),
                   CampoTexto(*this, "eIniCri")->text(), CampoTexto(*this, "eFinCri")->text(),
                   CampoTexto(*this, "eQuaCri")->text(), CampoTexto(*this, "eObsCri")->text()});
    CarregarCriacao();
    return true;
  };
  p.excluir = [this](int chave) {
    ExcluirRoteiro(TabelaRoteiro::Criacao, chave);
    CarregarCriacao();
  };
}

void TMovComMer::CarregarCriacao() {
  QTableWidget* g = painelCri->grade;
  const int atual = g->currentRow();
  g->setRowCount(0);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.cod, o.opecrimer, c.datini, c.datfin, c.quaref, c.obs from crimer c"
                     " left join opecrimer o on o.cod = c.codopecrimer where c.codmer = $1 order by c.cod"),
      {vCodMerPro});
  for (int i = 0; i < r.Linhas(); ++i)
    AcrescentarLinha(g, InteiroEm(r, i, 0),
                     {TextoEm(r, i, 1), DataDoBanco(TextoEm(r, i, 2)), DataDoBanco(TextoEm(r, i, 3)), TextoEm(r, i, 4),
                      TextoEm(r, i, 5)});
  if (g->rowCount()) g->setCurrentCell(qBound(0, atual, g->rowCount() - 1), 0);
}
