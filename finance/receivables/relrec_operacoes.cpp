// The list's other commands on its marked rows (category change, customer
// labels, simplified slip, postponement), its grid keys, the "Listar
// Totais" rule, three lookup edits of the filters and its closing.
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/relrec.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"
#include "business/quadro.h"

namespace {

const int kLimiteEtiquetasOperacoes = 500;

// Ctrl with a key ticks or unticks the list grid's row.
class FiltroTeclasOperacoes : public QObject {
public:
  FiltroTeclasOperacoes(QObject* dono, std::function<void()> marcar) : QObject(dono), marcar_(std::move(marcar)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(e);
      if ((tecla->modifiers() & Qt::ControlModifier) && tecla->key() != Qt::Key_Control) {
        marcar_();
        return true;
      }
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  std::function<void()> marcar_;
};

QString CampoOperacoes(const TDataSet& ds, const char* nome) {
  return ds.FieldByName(QLatin1String(nome))->AsString().trimmed();
}

}  // namespace

void TRelRec::CriarMenuOperacoes() {
  EtiquetadeCliente1 = Relatorios1->menu()->addAction(QStringLiteral("Etiqueta de Cliente"));
  EtiquetadeCliente1->setObjectName(QStringLiteral("EtiquetadeCliente1"));
  EtiquetadeCliente1->setVisible(FormularioRegistrado(QStringLiteral("tRelEtiCli")));
  connect(EtiquetadeCliente1, &QAction::triggered, this, [this] { EtiquetadeCliente1Click(); });
  ImprimirBoletoSimplificado1 = PopupMenu1->addAction(QStringLiteral("Imprimir Boleto Simplificado"));
  ImprimirBoletoSimplificado1->setObjectName(QStringLiteral("ImprimirBoletoSimplificado1"));
  connect(ImprimirBoletoSimplificado1, &QAction::triggered, this, [this] { EmitirRecibosRelRec(!imobiliario_, false, true); });
  ProrrogarVencimento1 = PopupMenu1->addAction(QStringLiteral("Prorrogar Vencimento"));
  ProrrogarVencimento1->setObjectName(QStringLiteral("ProrrogarVencimento1"));
  ProrrogarVencimento1->setVisible(FormularioRegistrado(QStringLiteral("TmovDatPro")));
  connect(ProrrogarVencimento1, &QAction::triggered, this, [this] { ProrrogarVencimento1Click(); });
  Excluir1 = PopupMenu1->addAction(QStringLiteral("Excluir"));
  Excluir1->setObjectName(QStringLiteral("Excluir1"));
  connect(Excluir1, &QAction::triggered, this, [this] { Excluir1Click(); });
}

void TRelRec::LigarOperacoes() {
  Button1 = findChild<QPushButton*>(QStringLiteral("Button1"));
  eCodCat_Nov = findChild<QLineEdit*>(QStringLiteral("eCodCat_Nov"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  dgnLis->installEventFilter(new FiltroTeclasOperacoes(dgnLis, [this] { dgnLis->Marcar(-1); }));
  dgnLis->CorTextoLinha = [this](int linha) { return CorLinhaLista(linha); };
  connect(cbOrd, &QComboBox::currentTextChanged, this, [this] { RegraListarTotais(); });
  RegraListarTotais();
  connect(eCodCid, &QLineEdit::textChanged, this, [this] {
    DesabilitarImpressao();
    BuscarDescricaoCodigo(QStringLiteral("cidade"), QStringLiteral("cod"), eCodCid, QStringLiteral("cid"));
  });
  connect(eCodCon, &QLineEdit::textChanged, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("convenio"), QStringLiteral("cod"), eCodCon, QStringLiteral("nom"));
  });
  connect(eCodFor, &QLineEdit::textChanged, this, [this] {
    DesabilitarImpressao();
    if (cdLis->Active()) Esvaziar();
    PreencherPorCodigo(QStringLiteral("forneced"), {QStringLiteral("cod")}, {eFor}, {QStringLiteral("fan")},
                       {eCodFor->text().trimmed()});
  });
  OnClose = [this](TForm& f, TCloseAction& acao) { FormClose(f, acao); };
}

// Overdue open rows in red, the others in black.
QColor TRelRec::CorLinhaLista(int linha) const {
  const int recNo = dgnLis->Modelo()->RecNoDaLinha(linha);
  if (recNo <= 0 || !cdLis->Active()) return {};
  const QDate vencimento = cdLis->ValorNaLinha(recNo, cdLis->FieldByName(QStringLiteral("DatVen"))).toDate();
  const QString pag = cdLis->ValorNaLinha(recNo, cdLis->FieldByName(QStringLiteral("Pag"))).toString().trimmed();
  const bool atrasada = vencimento.isValid() && vencimento < Relogio::Agora().date() && pag == QStringLiteral("não");
  return atrasada ? QColor(Qt::red) : QColor(Qt::black);
}

// "Cliente" from the start of the order shows the totals; "Boleto" after
// it hides them.
void TRelRec::RegraListarTotais() {
  const QString ordem = cbOrd->currentText();
  const int cliente = ordem.indexOf(QStringLiteral("Cliente"));
  if (cliente >= 0 && cliente < 4) {
    cbLisTot->show();
  } else if (ordem.indexOf(QStringLiteral("Boleto")) >= 4) {
    cbLisTot->hide();
    cbLisTot->setChecked(false);
  } else {
    cbLisTot->show();
  }
}

void TRelRec::FormClose(TForm& f, TCloseAction& acao) {
  GravarValorIni(ResolverCaminho(QStringLiteral("\\ini\\telas.ini")), objectName() + QStringLiteral(".layout"),
                 dgnLis->objectName() + QStringLiteral(".Colunas"), dgnLis->GetColsOrder());
  SalvarEstadoFormulario(f, acao);
  acao = TCloseAction::caHide;
}

// The category must be one the user may post, as the register requires
// for the same field; the receivables change together or not at all.
void TRelRec::Button1Click() {
  const QString categoria = eCodCat_Nov->text().trimmed();
  if (categoria.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode mudar categoria"), QStringLiteral("Informe a nova categoria"), 4, 1);
    return;
  }
  if (!VerificarCategoriaPermitida(categoria, CategoriasPermitidas, true) || !cdLis->Active()) return;
  QStringList contas;
  {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next())
      if (cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean()) contas << CampoOperacoes(*cdLis, "CodRec");
  }
  try {
    TransacaoGuarda t;
    for (const QString& c : contas)
      ExecutarMeu(QStringLiteral("update receber set codcat = $2 where cod = $1"), {c.toInt(), categoria.toInt()});
    t.Confirmar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao mudar categoria"), TextoDaFalha(e), 1, 1);
  }
}

void TRelRec::EtiquetadeCliente1Click() {
  QStringList clientes;
  if (cdLis->Active()) {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
      const QString c = QString::number(cdLis->FieldByName(QStringLiteral("CodCli"))->AsInteger());
      if (cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() && !clientes.contains(c)) clientes << c;
    }
  }
  if (clientes.isEmpty()) {
    ExibirMensagem(QStringLiteral("Cliente não selecionado"),
                   QStringLiteral("Favor selecionar um ou mais clientes para emitir etiqueta"), 4, 1);
    return;
  }
  if (clientes.size() > kLimiteEtiquetasOperacoes) {
    ExibirMensagem(QStringLiteral("Limite máximo atingido"), QStringLiteral("Só é permitido emitir até 500 etiquetas por vez"),
                   4, 1);
    return;
  }
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tRelEtiCli")));
  auto* q = f ? f->findChild<Consulta*>(QStringLiteral("q")) : nullptr;
  if (!q) return;
  QString sql = q->SQL.join(u'\n');
  const int marca = sql.indexOf(QStringLiteral("/*w*/"));
  if (marca >= 0)
    sql.replace(marca, 5, QStringLiteral("where cliente.cod in (") + clientes.join(u',') + QLatin1Char(')'));
  q->SQL = sql.split(u'\n');
  f->ShowModal();
}

void TRelRec::ProrrogarVencimento1Click() {
  if (!VerificarPermissao(QStringLiteral("ProVenBol"), QStringLiteral("CadRec"),
                          QStringLiteral("Você não tem permissão para prorrogar vencimento de boleto")) ||
      !cdLis->Active() || cdLis->IsEmpty())
    return;
  QStringList codigos;
  {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next())
      if (cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() && CampoOperacoes(*cdLis, "Pag") == QStringLiteral("não"))
        codigos << CampoOperacoes(*cdLis, "Cod");
  }
  if (CampoOperacoes(*cdLis, "Pag") == QLatin1String("sim")) {
    ExibirMensagem(QStringLiteral("Conta paga"), QStringLiteral("Selecione uma conta a receber"), 4, 1);
    return;
  }
  if (codigos.isEmpty()) codigos << CampoOperacoes(*cdLis, "Cod");
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovDatPro")));
  if (!f) return;
  f->setProperty("Contas", codigos.join(u','));
  if (f->ShowModal() != mrOk) return;
  PercursoRelRec percurso(*cdLis);
  for (const QString& c : codigos) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(to_char(datpro, 'DD/MM/YYYY'), ''), valblopro from parrec where cod = $1"),
        {c.toInt()});
    if (r.Linhas() == 0 || !cdLis->Locate(QStringLiteral("Cod"), c.toInt())) continue;
    cdLis->Edit();
    cdLis->FieldByName(QStringLiteral("DatPro"))->SetAsString(TextoEm(r, 0, 0));
    cdLis->FieldByName(QStringLiteral("ValBloPro"))->SetAsCurrency(DecimalEm(r, 0, 1));
    cdLis->FieldByName(QStringLiteral("NumBlo"))->SetAsString(QString());
    cdLis->Post();
  }
}

// Through the register's own instalment delete, with its question and
// refusals; the list keeps its rows until it is applied again.
void TRelRec::Excluir1Click() {
  if (!vCadRec || !cdLis->Active() || cdLis->IsEmpty()) return;
  PercursoRelRec percurso(*cdLis);
  for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
    if (!cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
    const QString conta = CampoOperacoes(*cdLis, "CodRec");
    if (!vCadRec->Localizar(conta.toInt())) {
      ExibirMensagem(QStringLiteral("Não foi possivel encontrar a conta"),
                     QStringLiteral("A conta ") + conta +
                         QStringLiteral(" não foi encontrada, verifique as permissões, filtragens ou outros fatores"),
                     4, 1);
      continue;
    }
    const int origem = vCadRec->p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger();
    if (origem == 101 || origem == 102) {
      ExibirMensagem(QStringLiteral("Contrato originado por contrato"), QStringLiteral("Não pode excluir"), 1, 1);
      continue;
    }
    if (vCadRec->LocalizarParcela(cdLis->FieldByName(QStringLiteral("Cod"))->AsInteger()))
      vCadRec->bExcParClick();
    else
      ExibirMensagem(QStringLiteral("Não foi possivel encontrar a parcela"),
                     QStringLiteral("A parcela ") + CampoOperacoes(*cdLis, "NumPar") +
                         QStringLiteral(" não foi encontrada, verifique as permissões, filtragens ou outros fatores"),
                     1, 1);
  }
}
