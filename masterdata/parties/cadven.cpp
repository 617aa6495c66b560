#include "masterdata/parties/cadven.h"

#include <QAction>
#include <QLineEdit>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "masterdata/parties/regras_parceiros.h"
#include "ui_cadven.h"

namespace {
// The name of the row of a small table by its code; empty when none.
QString NomeVendedorRelacionado(const QString& sql, const TField* cod) {
  if (!cod || cod->IsNull()) return {};
  const ResultadoPg r = ExecutarMeu(sql, {cod->AsInteger()});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}
}  // namespace

tcadVen::tcadVen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("vendedor"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadVen ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eVen = ui.eVen; eRua = ui.eRua; eBai = ui.eBai; eCodCid = ui.eCodCid; eCep = ui.eCep;
  eFon = ui.eFon; eFax = ui.eFax; eCel = ui.eCel; eCgc = ui.eCgc; eIns = ui.eIns; eEmail = ui.eEmail;
  ePorCom = ui.ePorCom; eCodFor = ui.eCodFor; eCodUsu = ui.eCodUsu;
  eCid = ui.eCid; eUf = ui.eUf; eRaz = ui.eRaz; eUsu = ui.eUsu; DBGrid1 = ui.DBGrid1; Fechar1 = ui.Fechar1;

  AoClicar(Fechar1, [this] { Close(); });
  // Deleted sellers count too: a code is never given twice.
  p->BeforePost = [this](TDataSet& ds) {
    if (ds.State() != TDataSetState::dsInsert) return;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(max(cod), 0) from vendedor"));
    p->FieldByName(QStringLiteral("cod"))->SetAsInteger(ProximoCodigoVendedor(InteiroEm(r, 0, 0)));
  };
  p->AfterScroll = [this](TDataSet&) { MostrarDescricoes(); };
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  Pastas = MontarPastasParceiro(*this, *dsp, *pDad, Exibir1);
  PrepararFormulario(*this);
  LigarCampos();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  OrdenarTabulacaoPastas(*this, Pastas);   // by position, as the panels are read
  MostrarDescricoes();
}

void tcadVen::LigarCampos() {
  p->FieldByName(QStringLiteral("cod"))->DisplayFormat = QStringLiteral("00");
  for (const char* nome : {"CodCid", "CodFor", "codusu"})
    p->FieldByName(QString::fromLatin1(nome))->OnChange = [this](TField&) { MostrarDescricoes(); };
}

void tcadVen::MostrarDescricoes() {
  const bool ativo = p->Active();
  const TField* cid = ativo ? p->FindField(QStringLiteral("CodCid")) : nullptr;
  eCid->setText(NomeVendedorRelacionado(QStringLiteral("select trim(cid) from cidade where cod = $1"), cid));
  eUf->setText(NomeVendedorRelacionado(QStringLiteral("select trim(uf) from cidade where cod = $1"), cid));
  eRaz->setText(NomeVendedorRelacionado(QStringLiteral("select trim(raz) from forneced where cod = $1"),
                                        ativo ? p->FindField(QStringLiteral("CodFor")) : nullptr));
  eUsu->setText(NomeVendedorRelacionado(QStringLiteral("select trim(usu) from usuario where cod = $1"),
                                        ativo ? p->FindField(QStringLiteral("codusu")) : nullptr));
}
