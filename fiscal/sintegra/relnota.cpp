#include "fiscal/sintegra/relnota.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "business/quadro.h"
#include "fiscal/sped/icmsipi/envio_contador_efd.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_relnota.h"

namespace {
const char kAviso[] =
    "      A T E N Ç Ã O ! ! ! !\n\nCaro usuário,\nAntes de utilizar o Valida, e \nenviar os dados gerados \n"
    "pelo sistema para a \nReceita Estadual, consulte \no Contador da sua empresa \npara receber instruções de \n"
    "como proceder. \n\nCaso esteja utilizando uma \nfinalidade diferente da que \nusa normalmente também \n"
    "consulte o Contador.";
const char* const kFinalidades[] = {"Normal", "Retificação total de arquivo", "Retificação aditiva de arquivo",
                                    "Desfazimento"};
const char kMascaraMes[] = "!99/9999;1;_";

QString MesAtual() { return Relogio::Hoje().toString(QStringLiteral("MM/yyyy")); }

// The grid's columns: title and whether it holds money.
struct ColunaNota {
  const char* titulo;
  bool dinheiro;
};
const ColunaNota kColunasNota[] = {{"        Nota", false}, {"Emissão", false},         {"Cfop", false},
                                   {"     Código", false},  {"Cliente/Fornecedor", false}, {"          Valor", true},
                                   {"            ICMS", true}, {"               IPI", true}, {"  ICMS Subst.", true}};
}  // namespace

Trel_nota::Trel_nota(QWidget* dono) : TForm(dono) {
  Ui::Trel_nota ui;
  ui.setupUi(this);
  eMesIni = ui.eMesIni, eNumMes = ui.eNumMes, eMesFin = ui.eMesFin, eCodNotFisIni = ui.eCodNotFisIni;
  eCodNotFisFin = ui.eCodNotFisFin, cbEmi = ui.cbEmi, cbRec = ui.cbRec, cbFinArqMag = ui.cbFinArqMag;
  cbReg50 = ui.cbReg50, cbReg51 = ui.cbReg51, cbReg53 = ui.cbReg53, cbReg54 = ui.cbReg54, cbReg70 = ui.cbReg70;
  cbReg74 = ui.cbReg74, cbReg75 = ui.cbReg75, bGerArq = ui.bGerArq, bEnvEma = ui.bEnvEma, gNot = ui.gNot;
  gIte = ui.gIte, lNot = ui.lNot, Memo1 = ui.Memo1, grNot = ui.grNot;

  for (QLineEdit* e : {eMesIni, eMesFin}) e->setInputMask(ConverterMascara(QLatin1String(kMascaraMes)).qt);
  eMesIni->setText(MesAtual());
  eMesFin->setText(MesAtual());
  if (auto* texto = eNumMes->findChild<QLineEdit*>()) texto->setReadOnly(true);
  for (const char* f : kFinalidades) cbFinArqMag->addItem(QString::fromUtf8(f));
  cbFinArqMag->setCurrentIndex(0);
  QStringList dicas;
  for (int k = 0; k < cbFinArqMag->count(); ++k) dicas << QString::number(k) + QStringLiteral(". ") + cbFinArqMag->itemText(k);
  cbFinArqMag->setToolTip(dicas.join(QLatin1Char('\n')));
  eMesIni->setToolTip(QStringLiteral("Digite o Mes e Ano Inicial."));
  cbReg50->setChecked(true);
  Memo1->setPlainText(QString::fromUtf8(kAviso));
  grNot->setColumnCount(int(std::size(kColunasNota)));
  QStringList titulos;
  for (const ColunaNota& c : kColunasNota) titulos << QString::fromUtf8(c.titulo);
  grNot->setHorizontalHeaderLabels(titulos);
  grNot->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grNot->setSelectionBehavior(QAbstractItemView::SelectRows);
  grNot->verticalHeader()->hide();
  grNot->setFixedHeight(115);
  // The e-mail form is a separate module; without it there is nothing to hand the file to.
  bEnvEma->setVisible(EnvioContadorDisponivel());

  connect(eMesIni, &QLineEdit::textChanged, this, [this] { eMesIniChange(); });
  connect(eNumMes, &QSpinBox::valueChanged, this, [this] { eMesIniChange(); });
  connect(eCodNotFisFin, &QLineEdit::textChanged, this, [this] { eMesIniChange(); });
  AoEnter(eMesIni, [this] { eCodNotFisIni->setFocus(); });
  connect(bGerArq, &QPushButton::clicked, this, [this] { bGerArqClick(); });
  connect(bEnvEma, &QPushButton::clicked, this, [this] { bEnvEmaClick(); });
  OnShow = [this](TForm&) { eMesIni->setFocus(); };
  PrepararFormulario(*this);
}

bool Trel_nota::ImprimirNotaFiscal(int, int) {
  UltimaMensagemErro = QStringLiteral("Impressão da nota fiscal em formulário não disponível.");
  return false;
}

void Trel_nota::eMesIniChange() {
  if (mudandoMes_) return;
  mudandoMes_ = true;
  const sintegra::Meses m = sintegra::CalcularMeses(eMesIni->text(), eNumMes->value());
  if (m.estado == sintegra::Meses::MesInvalido) {
    ExibirMensagem(QStringLiteral("Erro no Mês Inicial"), QStringLiteral("O Mês Inicial esta inválido"), 4, 1);
    eMesIni->setText(MesAtual());
    eMesIni->setFocus();
  } else if (m.estado == sintegra::Meses::Valido && eMesIni->text() != m.inicio.toString(QStringLiteral("MM/yyyy"))) {
    eMesIni->setText(m.inicio.toString(QStringLiteral("MM/yyyy")));
  }
  eMesFin->setText(m.estado == sintegra::Meses::Valido ? m.fim.toString(QStringLiteral("MM/yyyy")) : QString());
  mudandoMes_ = false;
}

bool Trel_nota::LerPedido(sintegra::Pedido& p) {
  const sintegra::Meses m = sintegra::CalcularMeses(eMesIni->text(), eNumMes->value());
  if (m.estado != sintegra::Meses::Valido) {
    ExibirMensagem(QStringLiteral("Erro no Mês Inicial"), QStringLiteral("O Mês Inicial esta inválido"), 4, 1);
    eMesIni->setFocus();
    return false;
  }
  p.periodo = {m.inicio, m.fim, cbFinArqMag->currentIndex()};
  p.emitidas = cbEmi->isChecked();
  p.recebidas = cbRec->isChecked();
  const QString ini = eCodNotFisIni->text().trimmed(), fim = eCodNotFisFin->text().trimmed();
  if (!ini.isEmpty()) {
    bool okIni = false, okFim = false;
    const int a = ini.toInt(&okIni), b = fim.toInt(&okFim);
    if (!okIni || !okFim) {
      ExibirMensagem(QStringLiteral("Notas"), QStringLiteral("Número de nota inválido."), 1, 1);
      eCodNotFisIni->setFocus();
      return false;
    }
    p.notaInicial = a, p.notaFinal = b;
  }
  const QCheckBox* caixas[] = {cbReg50, cbReg51, cbReg53, cbReg54, cbReg70, cbReg74, cbReg75};
  for (std::size_t k = 0; k < std::size(caixas); ++k) p.registros[k] = caixas[k]->isChecked();
  return true;
}

void Trel_nota::bGerArqClick() {
  if (QWidget* atual = focusWidget()) atual->clearFocus();
  bGerArq->setEnabled(false);
  struct Reativar {
    QPushButton* b;
    ~Reativar() { b->setEnabled(true); }
  } reativar{bGerArq};
  Gerar();
}

void Trel_nota::Gerar() {
  sintegra::Pedido p;
  if (!LerPedido(p)) return;
  const sintegra::CodigosImposto codigos = sintegra::GarantirImpostos();
  const sintegra::Empresa empresa = sintegra::LerEmpresa();
  if (!sintegra::EmpresaCompleta(empresa)) {
    ExibirMensagem(QStringLiteral("Não pode gerar o arquivo!"),
                   QStringLiteral("Existem informações cadastrais da empresa que não estão preenchidas. Entre em "
                                  "Faturamento -> Configuração -> Dados NF-e e complete as informações antes de "
                                  "gerar o Sintegra."),
                   1, 1);
    return;
  }
  gNot->setValue(0), gIte->setValue(0);
  const sintegra::Resultado r = sintegra::Gerar(p, empresa, codigos, [this](int nota, int notas, int item, int itens) {
    gNot->setMaximum(qMax(notas, 1)), gNot->setValue(nota);
    gIte->setMaximum(qMax(itens, 1)), gIte->setValue(item);
  });
  MostrarGrade(r.grade);
  lNot->setText(QString::number(r.notas) + QStringLiteral(" Notas."));
  QString pasta;
  if (!EscolherPasta(pasta)) {
    eMesIni->setFocus();
    return;
  }
  const QString caminho = QDir(pasta).filePath(sintegra::NomeArquivo(p.periodo.fim));
  QString erro;
  if (!sintegra::GravarArquivo(caminho, r.linhas, erro)) {
    ExibirMensagem(QStringLiteral("Arquivo não gravado"), QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral("|") + erro, 1, 1);
    return;
  }
  CamArq = caminho;
  ExibirMensagem(QStringLiteral("Concluído"), QStringLiteral("Arquivo da Receita Gravado na Pasta|") + caminho, 4, 1);
  grNot->setToolTip(QStringLiteral("Utilize as setas [ ACIMA ] [ ABAIXO ] para Navegar entre as Notas."));
  if (grNot->rowCount() > 0) grNot->selectRow(0);
  grNot->setFocus();
}

bool Trel_nota::EscolherPasta(QString& pasta) {
  const QString config = QStringLiteral("\\ini\\config.ini");
  pasta = LerValorIni(config, QStringLiteral("SINTEGRA"), QStringLiteral("Arquivo"), QDir::homePath());
  if (!SelecionarPasta(QStringLiteral("Escolha uma Pasta para Salvar Sintegra"), QDir::homePath(), pasta)) return false;
  // The folder is kept without a trailing separator.
  while (pasta.size() > 1 && (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))) pasta.chop(1);
  GravarValorIni(config, QStringLiteral("SINTEGRA"), QStringLiteral("Arquivo"), pasta);
  return true;
}

void Trel_nota::MostrarGrade(const std::vector<sintegra::LinhaGrade>& grade) {
  grNot->setRowCount(0);
  grNot->setRowCount(int(grade.size()));
  for (int k = 0; k < int(grade.size()); ++k) {
    const sintegra::LinhaGrade& g = grade[k];
    const QString textos[] = {QString::number(g.cod), g.datEmi.toString(QStringLiteral("dd/MM/yy")), g.cfop,
                              QString::number(g.codCli), g.cli, g.vlr.Formatar(2), g.icms.Formatar(2),
                              g.ipi.Formatar(2), g.icmsSub.Formatar(2)};
    for (int c = 0; c < int(std::size(textos)); ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      if (kColunasNota[c].dinheiro || c == 0 || c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grNot->setItem(k, c, item);
    }
  }
}

void Trel_nota::bEnvEmaClick() { EnviarAoContador(CamArq, true); }
