#include "masterdata/taxes/cadmerace.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

#include "business/grade_celulas.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "masterdata/taxes/acessorios.h"
#include "masterdata/taxes/documento_acessorio.h"
#include "masterdata/products/conferencia_produto.h"
#include "ui_cadmerace.h"

tcadMerAce::tcadMerAce(QWidget* dono)
    : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("mercador"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadMerAce ui;
  ui.setupUi(this);
  nav = ui.nav;
  sgIte = ui.sgIte;
  sgTot = ui.sgTot;
  bIns = ui.bIns;
  bExc = ui.bExc;
  bAlt = ui.bAlt;
  eCodAceMer = new QLineEdit(this);
  eCodAceMer->setObjectName(QStringLiteral("eCodAceMer"));
  // The lookup of the accessories' own code, named by the edit's hint.
  eCodAceMer->setToolTip(QStringLiteral("@AceMer.Cod;"));
  eCodAceMer->hide();

  documento = new DocumentoAcessorio(*this, {p, dsp, nav, sgIte, sgTot, bIns, bExc, bAlt, ui.ALTERAR1},
                                     {QStringLiteral("MerAce"), QStringLiteral("mercador"), QStringLiteral("CodMer")},
                                     [this](int linha) { PreencherColunas(linha); }, [this] { InserirItens(); });
  AoClicar(ui.Fechar1, [this] { Close(); });
  // Every product belongs to a section, which this register neither shows
  // nor asks: a new one takes the section the product register proposes,
  // and is stored only while that section exists (the default one laid in
  // the same transaction on an installation without sections).
  p->OnNewRecord = [](TDataSet& ds) {
    if (TField* f = ds.FindField(QStringLiteral("CodSecMer")); f && f->IsNull()) f->SetAsInteger(SecaoPropostaProduto());
  };
  PrepararCadastroLista(*p, ui.Lista1, ui.DBGrid1, ui.pDad, false);
  PrepararFormulario(*this);
  p->AfterPost = [this, depois = p->AfterPost](TDataSet& ds) {
    if (depois) depois(ds);
    if (std::exchange(secaoLancada_, false)) CarregarTiposSecao();
  };
  GravarEmTransacao(*p, {{}, [this](TDataSet& ds) {
                           if (ds.State() != TDataSetState::dsInsert) return;
                           const TField* f = ds.FindField(QStringLiteral("CodSecMer"));
                           if (!f || f->IsNull()) return;   // the required fields refuse it
                           secaoLancada_ = FirmarSecaoProduto(f->AsInteger());
                         }});
  ConcluirCadastroLista(*this, *p, ui.Lista1, ui.DBGrid1, ui.pDad);
}

// The accessory's name in the description column; the others stay empty.
void tcadMerAce::PreencherColunas(int linha) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select acemer from acemer where cod = $1"),
                                    {Celula(sgIte, linha, DocumentoAcessorio::ColCabecalho).toInt()});
  if (r.Linhas()) DefinirCelula(sgIte, linha, DocumentoAcessorio::ColDes, TextoEm(r, 0, 0).trimmed());
}

// Accessories chosen in the lookup until it is left without a choice.
void tcadMerAce::InserirItens() {
  documento->PostarCabecalho();
  const int produto = documento->CodigoCabecalho();
  if (produto == 0) return;
  for (;;) {
    eCodAceMer->clear();
    AbrirAuxiliarCampo(eCodAceMer);
    std::vector<int> escolhidos;
    for (const QString& codigo : eCodAceMer->text().split(u',', Qt::SkipEmptyParts))
      if (const int c = codigo.trimmed().toInt(); c > 0) escolhidos.push_back(c);
    if (escolhidos.empty()) return;
    if (!documento->InserirNaGrade([&] {
          std::vector<int> novos;
          for (int acessorio : escolhidos) novos.push_back(InserirAcessorioMercadoria(produto, acessorio));
          return novos;
        }))
      return;
  }
}
