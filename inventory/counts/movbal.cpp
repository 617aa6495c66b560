#include "inventory/counts/movbal.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "inventory/counts/inibal.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_movbal.h"

namespace {

// The columns of the readings' grid.
enum Coluna { cSeq, cSet, cCodBar, cQua, cHor, cDat, cCodMer, cRef, cTam, cMer, cCodPad, cPad, cColunas };

QString Quantidade(const Decimal& d) { return d.Formatar(2); }

}  // namespace

TmovBal::TmovBal(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovBal ui;
  ui.setupUi(this);
  eCod = ui.eCod, eDatIni = ui.eDatIni, eCodCat = ui.eCodCat, eLei = ui.eLei, eQua = ui.eQua, eSet = ui.eSet;
  eRef = ui.eRef, eTam = ui.eTam, eMer = ui.eMer, eTotPec = ui.eTotPec, eTotPecSet = ui.eTotPecSet;
  lTam = ui.lTam, lTotPecSet = ui.lTotPecSet, Image1 = ui.Image1;
  bAdi = ui.bAdi, bIns = ui.bIns, bExc = ui.bExc, bConBal = ui.bConBal, SpeedButton1 = ui.SpeedButton1;
  gIteBal = ui.gIteBal, pBalPar = ui.pBalPar;
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodEstMer = ui.eCodEstMer;
  eCodGenMer = ui.eCodGenMer, eCodColMer = ui.eCodColMer;
  IniciarNovoBalano1 = ui.IniciarNovoBalano1, EstornarBalano1 = ui.EstornarBalano1, Foto1 = ui.Foto1;
  ConsultarBalano1 = ui.ConsultarBalano1, Fechar1 = ui.Fechar1;

  connect(bAdi, &QPushButton::clicked, this, [this] { bAdiClick(); });
  // Enter in the reader or quantity field adds the reading; the letter J a
  // reader sends with its codes is not part of them.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && (focusWidget() == eLei || focusWidget() == eQua)) {
      tecla = 0;
      bAdiClick();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [this](TForm& f, QChar& tecla) {
    if (focusWidget() == eLei && (tecla == u'J' || tecla == u'j')) {
      tecla = QChar();
      return;
    }
    AnularEnter(f, tecla);
  };
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bConBal, &QPushButton::clicked, this, [this] { bConBalClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(IniciarNovoBalano1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
  connect(EstornarBalano1, &QAction::triggered, this, [this] { EstornarBalano1Click(); });
  connect(ConsultarBalano1, &QAction::triggered, this, [this] { ConsultarBalano1Click(); });
  connect(Foto1, &QAction::triggered, this, [this] { MostrarSelecionado(); });
  AoClicar(Fechar1, [this] { Close(); });
  connect(eSet, &QLineEdit::textChanged, this, [this] { eSetChange(); });
  connect(gIteBal, &QTableWidget::currentCellChanged, this, [this] { MostrarSelecionado(); });
  // The count report opens from here only once it is part of the program.
  ConsultarBalano1->setVisible(FormularioRegistrado(QStringLiteral("tRelConBal")));
  LigarPropriedades(*this);
  PrepararColunas();
  FormCreate();
}

void TmovBal::PrepararColunas() {
  gIteBal->setColumnCount(cColunas);
  gIteBal->setHorizontalHeaderLabels({QStringLiteral("Sequência"), QStringLiteral("Setor"),
                                      QStringLiteral("Cod.Barras"), QStringLiteral("Quant."),
                                      QStringLiteral("Horário"), QStringLiteral("Data"), QStringLiteral("Cód"),
                                      QStringLiteral("Referência"), QStringLiteral("Tamanho"),
                                      QStringLiteral("Descrição dos Produtos"), QStringLiteral("Cód.Cor"),
                                      QStringLiteral("Cor")});
  gIteBal->verticalHeader()->setVisible(false);
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  gIteBal->setColumnHidden(cTam, !empresa.CadMer_Tamanho);
  gIteBal->setColumnHidden(cCodPad, !empresa.CadMer_Padrao);
  gIteBal->setColumnHidden(cPad, !empresa.CadMer_Padrao);
  eTam->setVisible(empresa.CadMer_Tamanho);
  lTam->setVisible(empresa.CadMer_Tamanho);
  eCodEstMer->setVisible(CampoFiltroExiste(CampoFiltro::Estacao));
  eCodGenMer->setVisible(CampoFiltroExiste(CampoFiltro::Genero));
  eCodColMer->setVisible(CampoFiltroExiste(CampoFiltro::Colecao));
}

void TmovBal::FormCreate() {
  BalCon = LerConBal();
  Bal = LerBalancoAtual();
  if (Bal.Existe()) {
    if (!TemLeituras(Bal.cod)) {
      EsvaziarConBal();
      BalCon.clear();
    } else if (UltimaLeitura(Bal.cod).addDays(15) < Relogio::Hoje()) {
      vIniBal = InicioDeBalanco();
    }
  }
  MostrarBalanco();
  // Declined: the form closes as soon as it is shown.
  if (!vIniBal) OnShow = [](TForm& f) { QTimer::singleShot(0, &f, [&f] { f.Close(); }); };
}

void TmovBal::MostrarBalanco() {
  eCod->setText(Bal.Existe() ? QString::number(Bal.cod) : QString());
  eDatIni->setText(Bal.datIni.toString(QStringLiteral("dd/MM/yyyy")));
  eCodCat->setText(Bal.codCat ? QString::number(Bal.codCat) : QString());
  MostrarParcial();
  CalcularTotais();
  CarregarGrade();
}

void TmovBal::MostrarParcial() {
  const FiltroBalanco f = FiltroBalanco::Lido();
  eCodSecMer->SetText(f.secoes);
  eCodSubSecMer->SetText(f.subSecao);
  eCodEstMer->SetText(f.estacao);
  eCodGenMer->SetText(f.genero);
  eCodColMer->SetText(f.colecao);
  pBalPar->setVisible(f.Parcial());
}

void TmovBal::CalcularTotais() {
  vTotPec = Bal.Existe() ? TotalPecas(Bal.cod) : Decimal();
  vTotPecSet = Bal.Existe() && !eSet->text().isEmpty() ? TotalPecasSetor(Bal.cod, eSet->text()) : Decimal();
  MostrarTotais();
}

void TmovBal::MostrarTotais() {
  eTotPec->setText(Quantidade(vTotPec));
  eTotPecSet->setText(Quantidade(vTotPecSet));
  const bool setor = !eSet->text().isEmpty();
  eTotPecSet->setVisible(setor);
  lTotPecSet->setVisible(setor);
}

void TmovBal::CarregarGrade() {
  gIteBal->setRowCount(0);
  if (!Bal.Existe()) return MostrarSelecionado();
  const bool setor = !eSet->text().isEmpty();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.setbal, i.codbar, i.qua, i.hor, i.dat, i.codmer, m.codbar, m.codtam, m.mer, "
                     "m.codpad, p.padmer from itebal i left join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad where i.codbal = $1 and (not $2::boolean or "
                     "coalesce(i.setbal, '') = $3) order by i.cod"),
      {Bal.cod, setor, eSet->text()});
  gIteBal->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    const auto celula = [&](int coluna, const QString& texto, bool numero = false) {
      auto* item = new QTableWidgetItem(texto);
      if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gIteBal->setItem(l, coluna, item);
      return item;
    };
    celula(cSeq, QString::number(l + 1), true)->setData(Qt::UserRole, InteiroEm(r, l, 0));
    celula(cSet, TextoEm(r, l, 1));
    celula(cCodBar, TextoEm(r, l, 2));
    celula(cQua, Quantidade(DecimalEm(r, l, 3)), true);
    celula(cHor, TextoEm(r, l, 4).left(8));
    celula(cDat, QDate::fromString(TextoEm(r, l, 5), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    celula(cCodMer, r.Nulo(l, 6) ? QString() : TextoEm(r, l, 6), true);
    for (int c = cRef; c < cColunas; ++c) celula(c, TextoEm(r, l, c));
  }
  if (r.Linhas() > 0) gIteBal->setCurrentCell(r.Linhas() - 1, cCodBar);
  MostrarSelecionado();
}

void TmovBal::MostrarSelecionado() {
  const int l = gIteBal->currentRow();
  const QString ref = l >= 0 ? Celula(gIteBal, l, cRef).trimmed() : QString();
  eRef->setText(ref);
  eTam->setText(l >= 0 ? Celula(gIteBal, l, cTam) : QString());
  eMer->setText(l >= 0 ? Celula(gIteBal, l, cMer) : QString());
  QPixmap foto;
  if (Foto1->isChecked() && !ref.isEmpty()) {
    const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
    if (QFile::exists(arquivo)) foto = QPixmap(arquivo);
  }
  Image1->setPixmap(foto);
  Image1->setVisible(!foto.isNull());
}

bool TmovBal::InicioDeBalanco() {
  QPointer<TmovIniBal> d;
  if (!CriarFormulario(d)) return false;
  const bool iniciar = d->ShowModal() == mrOk;
  const FiltroBalanco filtro = d->Filtro();
  delete d.data();
  if (!iniciar) return false;
  ReiniciarBalanco(filtro);
  BalCon.clear();
  Bal = LerBalancoAtual();
  MostrarBalanco();
  return true;
}

bool TmovBal::RecusarConcluido(const QString& titulo, bool comDica) {
  if (!Bal.concluido) return false;
  ExibirMensagem(titulo, TextoBalancoConcluido(Bal.datCon, comDica), 1, 1);
  return true;
}

void TmovBal::bAdiClick() {
  if (RecusarConcluido(QStringLiteral("Erro ao inserir item de balanço"), true)) return;
  const QString codigo = eLei->text().trimmed();
  if (codigo.isEmpty()) return;
  // A quantity that is not a number is refused as the number reading refuses it; nothing is stored.
  if (!VerificarNumero(eQua->text())) {
    TratarExcecao(std::make_exception_ptr(EConvertError(QString(), eQua->text().trimmed(), ValorEsperado::Real)));
    return;
  }
  Ler(codigo, ConverterMoeda(eQua->text()));
  eQua->setText(QStringLiteral("1"));
  eLei->clear();
  eLei->setFocus();
}

void TmovBal::Ler(const QString& codigo, const Decimal& quantidade) {
  if (!Bal.Existe() && !InicioDeBalanco()) return;
  const QDateTime agora = Relogio::Agora();
  const LeituraBalanco l =
      InserirItem(Bal.cod, FiltroBalanco::Lido(), eSet->text(), codigo, quantidade, agora.date(), agora.time());
  if (!l.ficou) return;
  vTotPec = vTotPec + quantidade.Arredondar(4);
  if (!eSet->text().isEmpty()) vTotPecSet = vTotPecSet + quantidade.Arredondar(4);
  MostrarTotais();
  CarregarGrade();
}

void TmovBal::bInsClick() {
  if (RecusarConcluido(QStringLiteral("Erro ao inserir item de balanço"), false)) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  d->eQua->setText(QStringLiteral("1"));
  d->mDesIte->clear();
  for (QWidget* painel : {d->pValVen, d->pNovValVen, d->pNumLot, d->pComValCus}) painel->setVisible(false);
  d->eCodMer->Latencia =
      LatenciaLeitorConfigurada();
  d->TipMov = QStringLiteral("CadPedEnt");
  while (d && d->ShowModal() == mrOk) {
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QString cod = d->sgQua->item(0, c) ? d->sgQua->item(0, c)->text().trimmed() : QString();
      const Decimal qua = ConverterMoeda(d->sgQua->item(2, c) ? d->sgQua->item(2, c)->text() : QString());
      if (cod.toInt() > 0 && qua > Decimal()) Ler(cod.rightJustified(6, u'0'), qua);
    }
  }
  delete d.data();
}

void TmovBal::bExcClick() {
  const int l = gIteBal->currentRow();
  if (!Bal.Existe() || l < 0) return;
  if (RecusarConcluido(QStringLiteral("Erro ao excluir item do balanço"), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo item"), QStringLiteral("Confirma exclusão?"), 2, 2) != 1) return;
  const int cod = gIteBal->item(l, cSeq)->data(Qt::UserRole).toInt();
  // The stored quantity, not the grid's rounded text.
  const Decimal qua = DecimalEm(ExecutarMeu(QStringLiteral("select qua from itebal where cod = $1"), {cod}), 0, 0);
  if (!ExcluirLeitura(Bal.cod, cod)) return;
  vTotPec = vTotPec - qua;
  if (!eSet->text().isEmpty() && Celula(gIteBal, l, cSet) == eSet->text()) vTotPecSet = vTotPecSet - qua;
  MostrarTotais();
  CarregarGrade();
}

void TmovBal::eSetChange() {
  vTotPecSet = Bal.Existe() && !eSet->text().isEmpty() ? TotalPecasSetor(Bal.cod, eSet->text()) : Decimal();
  MostrarTotais();
  CarregarGrade();
}

void TmovBal::bConBalClick() {
  if (!Bal.Existe()) return;
  if (Bal.concluido) {
    ExibirMensagem(QStringLiteral("Não pode concluir!"), TextoConcluidoNovamente(Bal.datCon), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Concluindo Balanço"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
  tContador progresso(this);
  progresso.SetCanCancel(false);
  progresso.SetCaption1(QStringLiteral("Concluindo Balanço"));
  progresso.show();
  progresso.raise();
  const bool concluido = ConcluirBalanco(Bal.cod, [&](int produtos) {
    progresso.SetMaxValue(produtos);
    progresso.SetProgress(produtos);
  });
  progresso.close();
  if (!concluido) return;
  BalCon = LerConBal();
  Close();
}

void TmovBal::SpeedButton1Click() {
  if (ExibirMensagem(QStringLiteral("Iniciar novo Balanço"), QStringLiteral("Confirma iniciar um novo balanço?"), 2,
                     2) != 1)
    return;
  Bal = LerBalancoAtual();
  if (Bal.Existe() && !Bal.concluido) {
    if (TemLeituras(Bal.cod) &&
        ExibirMensagem(QStringLiteral("Atenção!"),
                       QStringLiteral("O balanço atual ainda não está concluído, se iniciar um novo balanço, os "
                                      "dados do atual serão perdidos. Confirma iniciar um novo balanço?"),
                       2, 2) != 1)
      return;
    try {
      DescartarBalanco(Bal.cod);
    } catch (const std::exception& e) {
      ExibirMensagem(QStringLiteral("Não pode iniciar novo balanço."), TextoDaFalha(e), 1, 1);
      return;
    }
    eSet->clear();
    Bal = {};
    MostrarBalanco();
  }
  InicioDeBalanco();
}

void TmovBal::EstornarBalano1Click() {
  Bal = LerBalancoAtual();
  if (!Bal.Existe() || !PodeEstornarBalanco(Bal)) return;
  if (ExibirMensagemBotoes(QStringLiteral("Estornando balanço..."),
                           QStringLiteral("Este estorno voltará o estoque dos produtos como era antes da conclusão "
                                          "do balanço.|Deseja continuar?"),
                           2, {1, 2}, {QStringLiteral("&Não Estornar"), QStringLiteral("&Estornar Balanço")}) != 2)
    return;
  if (!EstornarBalanco(Bal.cod)) return;
  BalCon.clear();
  Bal = LerBalancoAtual();
  // The reopened count's totals are read again from its readings.
  MostrarBalanco();
}

void TmovBal::ConsultarBalano1Click() {
  TForm* relatorio = CriarFormulario(QStringLiteral("tRelConBal"));
  if (!relatorio) return;
  relatorio->setProperty("mBal", true);
  relatorio->ShowModal();
  delete relatorio;
}
