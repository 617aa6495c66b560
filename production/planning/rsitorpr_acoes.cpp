// The tracking board's actions over its current row: the expected end,
// sending the pieces of an operation on ("Nova Transferência") and undoing
// the order's last movement.  What is read and written lives in
// acoes_quadro; here the dialogs are asked, always before any transaction.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "production/orders/transfers/transferencias.h"
#include "production/planning/acoes_quadro.h"
#include "production/planning/rsitorpr.h"
#include "production/planning/rsitorpr_desenho.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/transferencia_producao.h"

namespace {

const QString kChaveTransferencias = QStringLiteral("CadTraPro");
const QString kTituloEnvioQuadro = QStringLiteral("Não pode enviar para próxima etapa");

QString CampoOperacaoQuadro(const char* prefixo, int cod) { return QLatin1String(prefixo) + QString::number(cod); }

}  // namespace

void TrelSitOrdPro::MontarAcoes() {
  connect(DBGrid2, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& indice) { DBGrid2DblClick(indice.column()); });
  connect(bEstUltMov, &QPushButton::clicked, this, [this] { bEstUltMovClick(); });
  LigarBotoesPainel(findChild<QPushButton*>(QStringLiteral("bTraOk")), findChild<QPushButton*>(QStringLiteral("bTraCan")));
  // "Nova Transferência" is laid by pixel, its parts stacked as they show.
  delete pTra->layout();
  LigarBotoesPainel(findChild<QPushButton*>(QStringLiteral("bSelOriOk")),
                    findChild<QPushButton*>(QStringLiteral("bSelOriCan")));
  // The stage typed brings the technical sheet's value of the row's reference.
  eCodEtaDes->OnChange = [this](tEditFind& e) {
    bool ok = false;
    const int cod = e.Text().trimmed().toInt(&ok);
    if (!ok || tPlaPro->IsEmpty()) return;
    if (const auto v = ValorDaOperacao(tPlaPro->FieldByName(QStringLiteral("CodBar"))->AsString().trimmed(), cod))
      eValIte->setText(FormatarValorItem(QStringLiteral("%n"), *v));
  };
  connect(cbSelOri, &QComboBox::currentTextChanged, this,
          [this](const QString& cod) { lSelOriNom->setText(NomeCentroCusto(cod.toInt())); });
  connect(sgQua, &QTableWidget::itemChanged, this, [this] { SomarGradeEnvio(); });
  connect(sgQua, &QTableWidget::currentCellChanged, this, [this] { MarcarColunaGrade(); });
  iTriangulo = new QLabel(pQuaTam);
  iTriangulo->setObjectName(QStringLiteral("iTriangulo"));
  iTriangulo->setPixmap(FiguraTriangulo());
  iTriangulo->hide();
}

int TrelSitOrdPro::Inteiro(const QString& campo) const { return tPlaPro->FieldByName(campo)->AsInteger(); }

void TrelSitOrdPro::DBGrid2DblClick(int coluna) {
  if (tPlaPro->IsEmpty()) return;
  const QString campo = DBGrid2->Modelo()->NomeColuna(coluna);
  if (campo.compare(QLatin1String("DatPreTer"), Qt::CaseInsensitive) == 0)
    AlterarPrevisaoTermino();
  else if (campo.startsWith(QLatin1String("OpePro_"), Qt::CaseInsensitive))
    EnviarProximaEtapa(campo.section(u'_', 1).toInt());
}

void TrelSitOrdPro::AlterarPrevisaoTermino() {
  if (!PermiteAlterar(kChaveTransferencias)) return;
  TField* campo = tPlaPro->FieldByName(QStringLiteral("DatPreTer"));
  int codigo = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Data Previsão de Término"), QStringLiteral("Data"),
                 campo->IsNull() ? QString() : campo->AsDate().toString(QStringLiteral("dd/MM/yyyy")), 1, codigo,
                 resposta);
  if (codigo != mrOk) return;
  const QDate data = QDate::fromString(resposta.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) {
    ExibirMensagem(QStringLiteral("Data Previsão de Término"), QStringLiteral("Data inválida."), 1, 1);
    return;
  }
  GravarPrevisaoTermino(Inteiro(QStringLiteral("CodPedPro")), data);
  tPlaPro->Edit();
  campo->SetAsDate(data);
  tPlaPro->Post();
}

std::optional<int> TrelSitOrdPro::EscolherCentro(const QString& centros, const QString& titulo, const QString& legenda,
                                                 const QString& rotulo) {
  QStringList codigos;
  for (const QString& c : centros.split(u',', Qt::SkipEmptyParts))
    if (!codigos.contains(c.trimmed())) codigos << c.trimmed();
  if (codigos.isEmpty()) return 0;
  if (codigos.size() == 1) return codigos.first().toInt();
  lSelOriLeg->setText(legenda);
  lSelOri->setText(rotulo);
  cbSelOri->clear();
  cbSelOri->addItems(codigos);
  if (ExibirPainelModal(pSelOri, titulo, QStringLiteral("fSelOri")) != mrOk) return std::nullopt;
  return cbSelOri->currentText().toInt();
}

void TrelSitOrdPro::EnviarProximaEtapa(int codOpePro) {
  if (!PermiteIncluir(kChaveTransferencias)) return;
  const std::optional<int> origem =
      EscolherCentro(tPlaPro->FieldByName(CampoOperacaoQuadro("CodCenCusDes_", codOpePro))->AsString(),
                     QStringLiteral("Enviando para próxima etapa"),
                     QStringLiteral("A etapa selecionada foi sub-dividida, selecione qual origem você quer movimentar"),
                     QStringLiteral("Origem:"));
  if (!origem) return;
  const int codPedPro = Inteiro(QStringLiteral("CodPedPro"));
  const SaldoCelula saldo = LerSaldoCelula(codPedPro, *origem);
  if (saldo.recebido == 0) {
    ExibirMensagem(kTituloEnvioQuadro, QStringLiteral("Essa operação ainda não recebeu produtos."), 1, 1);
    return;
  }
  if (saldo.Restante() <= 0) {
    if (ExibirMensagem(kTituloEnvioQuadro, QStringLiteral("Essa operação já terminou todos os produtos. Concluir Operação"), 2,
                       2) == 1)
      ConcluirOrdemQuadro(codPedPro);
    return;
  }
  const QString codBar = tPlaPro->FieldByName(QStringLiteral("CodBar"))->AsString().trimmed();
  const std::vector<OperacaoReferencia> operacoes = OperacoesDaReferencia(codBar);
  int tipAtual = 0;
  for (const OperacaoProducao& o : ativas_)
    if (o.cod == codOpePro) tipAtual = o.tip;
  const DestinoEnvio destino = ProximaOperacaoQuadro(operacoes, codOpePro, tipAtual);
  if (destino.caso == DestinoEnvio::Ultima) {
    if (ExibirMensagem(QStringLiteral("Término de Produção"),
                       QStringLiteral("Nas Operações de Produção desse produto consta que essa é a última etapa, não "
                                      "tem como movimentá-la. Concluir Operação"),
                       2, 2) == 1)
      ConcluirOrdemQuadro(codPedPro);
    return;
  }
  eCodEtaDes->SetText(QString()), eCodCelDes->SetText(QString()), eValIte->clear();
  QString tempo = QStringLiteral("1000");
  if (destino.caso == DestinoEnvio::SemCadastro) {
    ExibirMensagem(QStringLiteral("Cadastro de Produto incompleto"),
                   QStringLiteral("No cadastro desse produto não tem as operações de produção, isso não impede o uso "
                                  "desse recurso, mas manter um cadastro atualizado facilita as atividades do usuário"),
                   4, 1);
  } else {
    eCodEtaDes->SetText(QString::number(destino.seguinte.codOpePro));
    if (destino.seguinte.codCenCus) eCodCelDes->SetText(QString::number(*destino.seguinte.codCenCus));
    tempo = destino.seguinte.tem;
  }
  // The stage and the cells are typed where the sheet does not give them.
  bool comDados = operacoes.empty() || destino.caso == DestinoEnvio::SemCadastro;
  for (const OperacaoReferencia& o : operacoes) comDados = comDados || !o.codCenCus;
  const bool comGrade = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  GradeQuantidades grade = GradeDoSaldo(saldo);
  MostrarGradeEnvio(grade);
  eQuaTra->setText(QString::number(saldo.Restante()));
  eCodCelOri->SetText(QString::number(*origem));
  eDatTra->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));

  EnvioQuadro envio;
  for (;;) {
    if (ExibirNovaTransferencia(comDados, comGrade) != mrOk) return;
    envio = {};
    envio.codPedPro = codPedPro;
    bool ok = false;
    const int pedido = tPlaPro->FieldByName(QStringLiteral("CodPed"))->AsString().trimmed().toInt(&ok);
    if (ok) envio.codPedSai = pedido;
    envio.codCelOri = eCodCelOri->Text().trimmed().toInt();
    envio.dat = QDate::fromString(eDatTra->text(), QStringLiteral("dd/MM/yyyy"));
    const int etapa = eCodEtaDes->Text().trimmed().toInt(&ok);
    if (ok) envio.codEtaDes = etapa;
    const int celula = eCodCelDes->Text().trimmed().toInt(&ok);
    if (ok) envio.codCelDes = celula;
    envio.val = LerValorUnitario(eValIte->text()).value_or(Decimal(0));
    envio.saldoOperacao = Inteiro(CampoOperacaoQuadro("OpePro_", codOpePro));
    QString recusa;
    if (!envio.codEtaDes || !envio.codCelDes)
      recusa = QStringLiteral("Informe a etapa e o destino da transferência.");
    else if (!envio.dat.isValid())
      recusa = QStringLiteral("Informe uma data válida.");
    else if (comGrade) {
      LerGradeEnvio(grade);
      QString falta;
      const auto itens = ItensDaGrade(saldo, grade, falta);
      if (!itens) recusa = QStringLiteral("Não existe produto ") + falta + u'.';
      else envio.itens = *itens;
    } else {
      const int quantidade = eQuaTra->text().trimmed().toInt(&ok);
      const auto itens = ok && quantidade > 0 ? DistribuirQuantidade(saldo, quantidade) : std::nullopt;
      if (!itens)
        recusa = QStringLiteral("A quantidade deve estar entre 1 e ") + QString::number(saldo.Restante()) + u'.';
      else
        envio.itens = *itens;
    }
    if (recusa.isEmpty() && envio.itens.empty()) recusa = QStringLiteral("Informe a quantidade de itens.");
    if (recusa.isEmpty()) break;
    ExibirMensagem(QStringLiteral("Nova Transferência"), recusa, 1, 1);
  }
  const ResultadoEnvioQuadro r = GravarEnvioQuadro(envio);
  if (!r.codTra) return;
  AtualizarLinhaEnvio(codOpePro, *envio.codEtaDes, r.enviado, *envio.codCelDes, tempo);
  if (ExibirMensagem(QStringLiteral("Transferência cadastrada"), QStringLiteral("Deseja Imprimir?"), 2, 2) == 1)
    ImprimirTransferenciaNova(r.codTra);
}

// pTra as a dialog of its own: Enter inside the grid goes on to the next
// column, staying in the last.
int TrelSitOrdPro::ExibirNovaTransferencia(bool comDados, bool comGrade) {
  pDadTra->setVisible(comDados);
  pQuaTra->setVisible(!comGrade);
  pQuaTam->setVisible(comGrade);
  EmpilharPainel(*pTra, {pDadTra, pQuaTra, pQuaTam},
                 {findChild<QPushButton*>(QStringLiteral("bTraOk")), findChild<QPushButton*>(QStringLiteral("bTraCan"))});
  struct Devolucao {
    TForm* dialogo;
    QPointer<QWidget> pai, painel;
    ~Devolucao() { FecharPainelDialogo(dialogo, pai, painel); }
  } devolucao{nullptr, pTra->parentWidget(), pTra};
  devolucao.dialogo = AbrirPainelDialogo(nullptr, pTra, QStringLiteral("Nova Transferência"));
  devolucao.dialogo->SetName(QStringLiteral("fNovTra"));
  devolucao.dialogo->OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    QWidget* foco = QApplication::focusWidget();
    if (TeclaEnter(tecla) && foco && (foco == sgQua || sgQua->isAncestorOf(foco))) {
      if (sgQua->currentColumn() + 1 < sgQua->columnCount())
        sgQua->setCurrentCell(sgQua->currentRow(), sgQua->currentColumn() + 1);
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  return devolucao.dialogo->ShowModal();
}

void TrelSitOrdPro::AtualizarLinhaEnvio(int codOpePro, int codOpeDes, int enviado, int codCelDes, const QString& tempo) {
  tPlaPro->Edit();
  TField* atual = tPlaPro->FieldByName(CampoOperacaoQuadro("OpePro_", codOpePro));
  atual->SetAsInteger(atual->AsInteger() - enviado);
  if (TField* destino = tPlaPro->FindField(CampoOperacaoQuadro("OpePro_", codOpeDes))) {
    destino->SetAsInteger(destino->AsInteger() + enviado);
    TField* centros = tPlaPro->FieldByName(CampoOperacaoQuadro("CodCenCusDes_", codOpeDes));
    QStringList lista = centros->AsString().split(u',', Qt::SkipEmptyParts);
    if (!lista.contains(QString::number(codCelDes))) lista << QString::number(codCelDes);
    centros->SetAsString(lista.join(u','));
    tPlaPro->FieldByName(CampoOperacaoQuadro("DatIniCenCus_", codOpeDes))
        ->SetAsString(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    tPlaPro->FieldByName(CampoOperacaoQuadro("TemPro_", codOpeDes))->SetAsString(tempo);
  }
  tPlaPro->Post();
}

// The open transfer form prints and stays; else one is made for the print.
void TrelSitOrdPro::ImprimirTransferenciaNova(int codTra) {
  for (TForm* f : FormulariosDaAplicacao())
    if (auto* t = dynamic_cast<TransferenciaProducao*>(f)) {
      if (t->PosicionarTransferencia(codTra)) t->ImprimirTransferencia(false);
      return;
    }
  if (!FormularioRegistrado(QLatin1String(ClasseTransferenciaProducao))) return;
  std::unique_ptr<QWidget> formulario(CriarFormulario(QLatin1String(ClasseTransferenciaProducao)));
  if (auto* t = dynamic_cast<TransferenciaProducao*>(formulario.get()); t && t->PosicionarTransferencia(codTra))
    t->ImprimirTransferencia(false);
}

// The run's stages that received goods; the origin-only records of the
// run (a start transfer's empty origin among them) are no movement.
int TrelSitOrdPro::EtapasRecebidas() const {
  int n = 0;
  for (const EtapaOrdem& e : dados_.etapas)
    if (!e.codCenCusDes.trimmed().isEmpty()) ++n;
  return n;
}

void TrelSitOrdPro::bEstUltMovClick() {
  if (tPlaPro->IsEmpty() || EtapasRecebidas() < 2) return;
  if (!PermiteExcluir(kChaveTransferencias)) return;
  const std::optional<UltimoMovimento> m = LerUltimoMovimento(Inteiro(QStringLiteral("CodPedPro")));
  if (!m) return;
  if (m->codEtaDes) {
    const TField* centros = tPlaPro->FindField(CampoOperacaoQuadro("CodCenCusDes_", *m->codEtaDes));
    if (centros &&
        !EscolherCentro(centros->AsString(), QStringLiteral("Estornando última etapa"),
                        QStringLiteral("A etapa selecionada foi sub-dividida, selecione qual destino você quer movimentar"),
                        QStringLiteral("Destino:")))
      return;
  }
  if (ExibirMensagemBotoes(QStringLiteral("Estornando movimento!"), TextoEstorno(*m), 2, {1, 2},
                           {QStringLiteral("&Estornar"), QStringLiteral("&Não Estornar")}) != 1)
    return;
  const ResultadoEstorno r = EstornarMovimento(*m);
  if (!r.ok) return;
  AtualizarLinhaEstorno(*m, r.pecas);
  ExibirMensagem(QStringLiteral("Estornar Ultimo Movimento"), QStringLiteral("Movimento estornado."), 4, 1);
}

void TrelSitOrdPro::AtualizarLinhaEstorno(const UltimoMovimento& m, int pecas) {
  if (!m.codEtaDes) return;
  tPlaPro->Edit();
  if (TField* etapa = tPlaPro->FindField(CampoOperacaoQuadro("OpePro_", *m.codEtaDes))) {
    const int resta = etapa->AsInteger() - pecas;
    if (resta == 0) etapa->Clear();
    else etapa->SetAsInteger(resta);
  }
  const std::vector<OperacaoReferencia> operacoes =
      OperacoesDaReferencia(tPlaPro->FieldByName(QStringLiteral("CodBar"))->AsString().trimmed());
  for (size_t i = 1; i < operacoes.size(); ++i)
    if (operacoes[i].codOpePro == *m.codEtaDes) {
      if (TField* anterior = tPlaPro->FindField(CampoOperacaoQuadro("OpePro_", operacoes[i - 1].codOpePro)))
        anterior->SetAsInteger(anterior->AsInteger() + pecas);
      break;
    }
  tPlaPro->Post();
}
