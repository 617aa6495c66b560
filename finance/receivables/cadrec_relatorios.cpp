// The register's "&Relatórios": receipts of the current instalment or of a
// range of instalment numbers, the cash voucher, the carnet, the
// pre-printed slips and the complete slips.
#include <QAction>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "business/recibos.h"
#include "business/relatorio_assistente.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"

namespace {
QAction* ItemRelatorioCadRec(QMenu* menu, QAction* antes, const char* nome, const char* texto,
                             const QKeySequence& atalho = {}) {
  auto* a = new QAction(QString::fromUtf8(texto), menu);
  a->setObjectName(QLatin1String(nome));
  a->setShortcut(atalho);
  menu->insertAction(antes, a);
  return a;
}

// The receivable's instalment numbered texto, tried as typed and then with
// zeros in front while it is at most two characters long.
long long ParcelaPorNumeroCadRec(int receber, QString texto) {
  for (;;) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from parrec where codrec = $1 and trim(numpar) = $2 order by cod limit 1"),
        {receber, texto});
    if (r.Linhas() > 0) return TextoEm(r, 0, 0).toLongLong();
    if (texto.size() > 2) return 0;
    texto.prepend(u'0');
  }
}
}  // namespace

void TcadRec::MontarRelatorios() {
  auto* menu = findChild<QMenu*>(QStringLiteral("relatorios"));
  QAction* antes = menu->actions().value(0);
  ImprimirRecibo1 = ItemRelatorioCadRec(menu, antes, "ImprimirRecibo1", "Imprimir Recibo", QKeySequence(Qt::CTRL | Qt::Key_R));
  ImprimirTodosRecibos1 = ItemRelatorioCadRec(menu, antes, "ImprimirTodosRecibos1", "Imprimir todos os recibos",
                                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
  ImprimirComprCaixa1 = ItemRelatorioCadRec(menu, antes, "ImprimirComprCaixa1", "Imprimir Compr. Caixa",
                                            QKeySequence(Qt::CTRL | Qt::Key_X));
  ImpDupTex = ItemRelatorioCadRec(menu, antes, "ImpDupTex", "Imprimir Duplicata Texto", QKeySequence(Qt::CTRL | Qt::Key_T));
  ImprimirCarn1 = ItemRelatorioCadRec(menu, antes, "ImprimirCarn1", "Imprimir Carnê", QKeySequence(Qt::CTRL | Qt::Key_C));
  ImprimirBoleto1 = ItemRelatorioCadRec(menu, antes, "ImprimirBoleto1", "Imprimir Boleto (Preencher)",
                                        QKeySequence(Qt::CTRL | Qt::Key_B));
  ImprimirBoletoCompleto1 = ItemRelatorioCadRec(menu, antes, "ImprimirBoletoCompleto1", "Imprimir Boleto (Completo)");
  AoClicar(ImprimirRecibo1, [this] { ImprimirRecibo1Click(0); });
  AoClicar(ImprimirTodosRecibos1, [this] { ImprimirRecibo1Click(1); });
  AoClicar(ImprimirComprCaixa1, [this] { ImprimirComprCaixa1Click(); });
  AoClicar(ImpDupTex, [this] { ImpDupTexClick(); });
  AoClicar(ImprimirCarn1, [this] { ImprimirCarn1Click(); });
  AoClicar(ImprimirBoleto1, [this] { ImprimirBoleto1Click(); });
  AoClicar(ImprimirBoletoCompleto1, [this] { ImprimirBoletoCompleto1Click(); });
  ImprimirRecibo1->setVisible(FormularioRegistrado(QStringLiteral("tmovEmiRec")));
  ImprimirTodosRecibos1->setVisible(ImprimirRecibo1->isVisible());
  ImprimirComprCaixa1->setVisible(ImprimirRecibo1->isVisible());
  ImprimirBoleto1->setVisible(FormularioRegistrado(QStringLiteral("TmovImpBol")));
  ImprimirBoletoCompleto1->setVisible(FormularioRegistrado(QStringLiteral("trelImpBol")));
  MontarImpressoesParcela(menu, antes);

  pParImp = new QWidget(this);
  pParImp->setObjectName(QStringLiteral("pParImp"));
  auto* grade = new QGridLayout(pParImp);
  eParIni = new QLineEdit(pParImp);
  eParIni->setObjectName(QStringLiteral("eParIni"));
  eParFim = new QLineEdit(pParImp);
  eParFim->setObjectName(QStringLiteral("eParFim"));
  auto* confirmar = new QPushButton(QStringLiteral("&Confirmar"), pParImp);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), pParImp);
  connect(confirmar, &QPushButton::clicked, pParImp, [this] { FecharComResultado(*FormularioDe(pParImp), mrOk); });
  connect(cancelar, &QPushButton::clicked, pParImp, [this] { FecharComResultado(*FormularioDe(pParImp), mrCancel); });
  auto* legendaInicio = new QLabel(QStringLiteral("Parcela Inicial:"), pParImp);
  legendaInicio->setBuddy(eParIni);
  auto* legendaFim = new QLabel(QStringLiteral("Final:"), pParImp);
  legendaFim->setBuddy(eParFim);
  grade->addWidget(legendaInicio, 0, 0);
  grade->addWidget(eParIni, 0, 1);
  grade->addWidget(legendaFim, 0, 2);
  grade->addWidget(eParFim, 0, 3);
  grade->addWidget(confirmar, 1, 2);
  grade->addWidget(cancelar, 1, 3);
  pParImp->hide();
}

void TcadRec::MontarImpressoesParcela(QMenu* menu, QAction* antes) {
  ImpDupGra = ItemRelatorioCadRec(menu, ImprimirCarn1, "ImpDupGra", "Imprimir Duplicata Gráfica",
                                  QKeySequence(Qt::CTRL | Qt::Key_G));
  AoClicar(ImpDupGra, [this] { ImpDupGraClick(); });
  auto* parcela = new QMenu(QStringLiteral("Imprimir Parcela"), menu);
  parcela->setObjectName(QStringLiteral("ImprimirConta1"));
  menu->insertMenu(antes, parcela);
  ImprimirContaTodas = ItemRelatorioCadRec(parcela, nullptr, "ImprimirContaTodas", "Todas", QKeySequence(Qt::CTRL | Qt::Key_P));
  ImprimirContaAtual = ItemRelatorioCadRec(parcela, nullptr, "ImprimirContaAtual", "Atual",
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  ImprimirContaConfigurar = ItemRelatorioCadRec(parcela, nullptr, "ImprimirContaConfigurar", "Configurar");
  AoClicar(ImprimirContaTodas, [this] { ImprimirConta1Click(1); });
  AoClicar(ImprimirContaAtual, [this] { ImprimirConta1Click(2); });
  AoClicar(ImprimirContaConfigurar, [this] { ImprimirConta1Click(3); });
}

void TcadRec::ImprimirRecibo1Click(int tag) {
  QStringList codigos;
  if (tag == 1) {
    if (ExibirPainelModal(pParImp, QStringLiteral("Parcelas Impressão"), QStringLiteral("fParImp")) != mrOk) return;
    bool okInicio = false, okFim = false;
    const int inicio = eParIni->text().trimmed().toInt(&okInicio);
    const int fim = eParFim->text().trimmed().toInt(&okFim);
    if (okInicio && okFim)
      for (int n = inicio; n <= fim; ++n)
        if (const long long c = ParcelaPorNumeroCadRec(CodigoConta(), QString::number(n))) codigos << QString::number(c);
  } else if (CodigoParcela() > 0) {
    codigos << QString::number(CodigoParcela());
  }
  if (codigos.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não Pode Imprimir"), QStringLiteral("Não Existe Parcela Selecionada"), 1, 1);
    return;
  }
  ReciboBoletoSimples = false;
  ImprimirReciboDireto = tag == 1;
  GerarTextoReciboReceber(codigos.join(u'|'));
  ImprimirReciboDireto = false;
}

void TcadRec::ImprimirComprCaixa1Click() {
  if (CodigoParcela() <= 0) return;
  TField* pag = tParRec->FieldByName(QStringLiteral("Pag"));
  if (pag->IsNull()) {
    // The edit reads the row again: received meanwhile, it stays as is.
    tParRec->Edit();
    if (pag->IsNull()) {
      pag->SetAsInteger(0);
      tParRec->Post();
    } else {
      tParRec->Cancel();
    }
  }
  if (pag->AsInteger() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao emitir recibo"), QStringLiteral("Parcela NÃO paga"), 1, 1);
    return;
  }
  ReciboBoletoSimples = false;
  ImprimirReciboDireto = false;
  GerarTextoReciboReceber(QString::number(CodigoParcela()));
}

void TcadRec::ImprimirCarn1Click() {
  if (CodigoConta() <= 0) return;
  ImprimirCarne(QString::number(CodigoConta()), PastaSistema + QStringLiteral("\\ini\\CarRec.ini"));
}

void TcadRec::ImprimirBoleto1Click() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovImpBol")));
  if (!f) return;
  if (auto* grade = f->findChild<TDBGrid*>(QStringLiteral("DBGrid1"))) grade->SetDataSource(dsParRec);
  f->ShowModal();
}

void TcadRec::ImprimirBoletoCompleto1Click() {
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const bool semReajuste =
      imobiliario && VerificarPermissao(QStringLiteral("ImpBolSemVerMesBas"), QStringLiteral("CadRec"));
  const bool contratoVenda = p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger() == 101;
  std::unique_ptr<Consulta> contrato;
  if (imobiliario && contratoVenda) {
    contrato = std::make_unique<Consulta>();
    contrato->SQL = {QStringLiteral("select * from contrato where cod = :cod")};
    contrato->SetParam(QStringLiteral("cod"), p->FieldByName(QStringLiteral("CodMov"))->AsInteger());
    contrato->Open();
  }
  ExecutarMeu(QStringLiteral("update parrec set pag = 0 where codrec = $1 and pag is null"), {CodigoConta()});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, datven from parrec where codrec = $1 and pag = 0 order by cod"), {CodigoConta()});
  QString lista;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (contrato && !semReajuste && !contrato->IsEmpty() &&
        contrato->FieldByName(QStringLiteral("MesBas"))->AsInteger() > 0 &&
        !VerificarReajuste(contrato.get(), QDate::fromString(TextoEm(r, i, 1), Qt::ISODate)))
      return;
    lista += TextoEm(r, i, 0) + QLatin1Char('|');
  }
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("trelImpBol")));
  if (!f) return;
  f->setProperty("pCodParRec", lista);
  f->ShowModal();
}
