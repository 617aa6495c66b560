// The collection follow-up of the receivables list: the history panel that
// follows the current row, a new entry for the marked instalments, and the
// extrajudicial notices of the marked overdue contracts.
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "finance/receivables/historico_cobranca.h"
#include "finance/receivables/relrec.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"
#include "business/quadro.h"

namespace {

// The real-estate customer form's late-rent letter.
const char* const kCartaAtraso = "AluguelAtrasado1Click(QObject*)";

// Insert in the history grid writes a new entry.
class FiltroInsercaoHisCob : public QObject {
public:
  FiltroInsercaoHisCob(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Insert) {
      acao_();
      return true;
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  std::function<void()> acao_;
};

void ColunasHisCob(TDataSet& ds) {
  const QStringList visiveis = {QStringLiteral("dat"), QStringLiteral("hor"), QStringLiteral("hisprev")};
  for (const auto& f : ds.Fields()) f->Visible = visiveis.contains(f->FieldName().toLower());
  if (TField* f = ds.FindField(QStringLiteral("Dat"))) f->DisplayLabel = QStringLiteral("Data");
  if (TField* f = ds.FindField(QStringLiteral("Hor"))) f->DisplayLabel = QStringLiteral("Hora");
  if (TField* f = ds.FindField(QStringLiteral("HisPrev"))) f->DisplayLabel = QStringLiteral("Histórico");
}

std::optional<QString> PedirTextoHisCob() {
  int codigo = 0;
  QString texto;
  PerguntarValor(QStringLiteral("Histórico"), QStringLiteral("Assunto da conversa"), QString(), 0, codigo, texto);
  if (codigo != 1) return std::nullopt;
  return texto;
}

}  // namespace

void TRelRec::PrepararHistoricoCobranca() {
  pHisCob = findChild<QWidget*>(QStringLiteral("pHisCob"));
  dgHisCob = findChild<tDbGridNew*>(QStringLiteral("dgHisCob"));
  mHisCob = findChild<QPlainTextEdit*>(QStringLiteral("mHisCob"));
  cbHisCom = findChild<QCheckBox*>(QStringLiteral("cbHisCom"));
  tHisCob = new Consulta(this);
  tHisCob->setObjectName(QStringLiteral("tHisCob"));
  tHisCob->setTag(1);   // opened by the row it follows
  tHisCob->SQL = {QStringLiteral("select * from hiscob")};
  vSqlHisCob = tHisCob->SQL.join(u' ');
  tHisCob->AdicionarCampoCalculado(QStringLiteral("HisPrev"), TFieldType::ftString, 100);
  tHisCob->OnCalcFields = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("HisPrev"))->SetAsString(ds.FieldByName(QStringLiteral("His"))->AsString().left(100));
  };
  tHisCob->AfterOpen = [](TDataSet& ds) { ColunasHisCob(ds); };
  dsHisCob = new TDataSource(this);
  dsHisCob->setObjectName(QStringLiteral("dsHisCob"));
  dsHisCob->SetDataSet(tHisCob);
  dgHisCob->SetDataSource(dsHisCob);
  dgHisCob->SetReadOnly(true);
  const bool visivel = VerificarPermissao(QStringLiteral("VisHisCob"), QStringLiteral("CadRec"));
  pHisCob->setVisible(visivel);
  cbImpHIs->setVisible(visivel);
  cbHisCom->setVisible(RegCli.Cadastro[EmpresaAtual].Loteamento);
  dgHisCob->installEventFilter(new FiltroInsercaoHisCob(dgHisCob, [this] { InserirHistoricoCobranca(); }));
  connect(dsHisCob, &TDataSource::registroMudou, this, [this] {
    mHisCob->setPlainText(tHisCob->Active() && !tHisCob->IsEmpty()
                              ? tHisCob->FieldByName(QStringLiteral("His"))->AsString()
                              : QString());
  });
  for (auto sinal : {&TDataSource::registroMudou, &TDataSource::dadosMudaram})
    connect(dsLis, sinal, this, [this] { MostrarHistoricoCobranca(); });
  NotificacaoExtrajudicial1 = PopupMenu1->addAction(QStringLiteral("Notificação Extrajudicial"));
  NotificacaoExtrajudicial1->setObjectName(QStringLiteral("NotificacaoExtrajudicial1"));
  // The letter is the customer form's own command: shown only when that
  // form has it.
  NotificacaoExtrajudicial1->setVisible(imobiliario_ && FormularioTemMetodo(QStringLiteral("tcadCli"), kCartaAtraso));
  connect(NotificacaoExtrajudicial1, &QAction::triggered, this, [this] { NotificacaoExtrajudicial1Click(); });
}

void TRelRec::MostrarHistoricoCobranca() {
  if (!pHisCob->isVisibleTo(this) || cdLis->ControlsDisabled() || !cdLis->Active() || cdLis->IsEmpty()) return;
  const QString caso = cdLis->FieldByName(QStringLiteral("CodCobHis"))->AsString().trimmed();
  if (caso == vCodCobHisAnt && tHisCob->Active()) return;
  vCodCobHisAnt = caso;
  ApontarHistoricoCobranca(*tHisCob, vSqlHisCob, cbHisCom->isChecked(),
                           cdLis->FieldByName(QStringLiteral("CodRec"))->AsInteger(),
                           caso.isEmpty() ? std::nullopt : std::optional<int>(caso.toInt()));
}

void TRelRec::InserirHistoricoCobranca() {
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  vTesReg.vCobIni = true;
  vTesReg.hoje = Relogio::Agora().date();
  std::optional<QString> lista = ColetarMarcadasRelRec(*cdLis, [this] { return TestaRegistro(); });
  if (!lista) return;
  if (lista->isEmpty()) {
    if (!TestaRegistro()) return;
    lista = cdLis->FieldByName(QStringLiteral("Cod"))->AsString();
  }
  std::vector<int> parcelas;
  for (const QString& c : lista->split(u'|', Qt::SkipEmptyParts)) parcelas.push_back(c.toInt());
  const QString atual = cdLis->FieldByName(QStringLiteral("CodCobHis"))->AsString().trimmed();
  const std::optional<QString> texto = PedirTextoHisCob();
  if (!texto) return;
  int caso = 0;
  try {
    caso = EscreverHistoricoCobranca(atual.isEmpty() ? std::nullopt : std::optional<int>(atual.toInt()), *texto,
                                     parcelas);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao gravar histórico"), TextoDaFalha(e), 1, 1);
    return;
  }
  {
    PercursoRelRec percurso(*cdLis);
    for (int p : parcelas) {
      if (!cdLis->Locate(QStringLiteral("Cod"), p)) continue;
      cdLis->Edit();
      cdLis->FieldByName(QStringLiteral("CodCobHis"))->SetAsInteger(caso);
      cdLis->Post();
    }
  }
  tHisCob->Close();
  vCodCobHisAnt = QStringLiteral("-");
  MostrarHistoricoCobranca();
}

// One letter per contract: the customer form is positioned on the row's
// customer and contract and writes the letter the caption names.
void TRelRec::NotificacaoExtrajudicial1Click() {
  if (!FormularioTemMetodo(QStringLiteral("tcadCli"), kCartaAtraso) || !cdLis->Active() || cdLis->IsEmpty()) return;
  std::unique_ptr<TForm> cliente(CriarFormulario(QStringLiteral("tcadCli")));
  if (!cliente) return;
  TDataSet* p = cliente->findChild<TDataSet*>(QStringLiteral("p"));
  TDataSet* contratos = cliente->findChild<TDataSet*>(QStringLiteral("qCliImo"));
  const QDate hoje = Relogio::Agora().date();
  QSet<QString> feitos;
  PercursoRelRec percurso(*cdLis);
  for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
    const QString doc = cdLis->FieldByName(QStringLiteral("Doc"))->AsString().trimmed();
    if (!cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() ||
        cdLis->FieldByName(QStringLiteral("DatVen"))->AsDate() >= hoje || feitos.contains(doc))
      continue;
    feitos.insert(doc);
    for (const auto& [ds, campo, valor] :
         {std::tuple<TDataSet*, QString, QVariant>{p, QStringLiteral("cod"), cdLis->FieldByName(QStringLiteral("CodCli"))->AsInteger()},
          std::tuple<TDataSet*, QString, QVariant>{contratos, QStringLiteral("Cod"), doc.toInt()}}) {
      if (!ds) continue;
      if (!ds->Active()) ds->Open();
      ds->Locate(campo, valor);
    }
    QMetaObject::invokeMethod(cliente.get(), "AluguelAtrasado1Click", Qt::DirectConnection,
                              Q_ARG(QObject*, NotificacaoExtrajudicial1));
  }
}
