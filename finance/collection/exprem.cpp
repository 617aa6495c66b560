#include "finance/collection/exprem.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>
#include <map>

#include "business/bloqueio_parcelas.h"
#include "business/configuracao.h"
#include "business/sql_meu.h"
#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/nome_arquivo_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/preparacao_remessa.h"
#include "finance/collection/relimpbol.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/ui/registro.h"
#include "ui_exprem.h"

namespace {

const QString kErroRemessa = QStringLiteral("Erro na Remessa");

QString CincoDigitosRemessa(const QString& texto) {
  return QString::number(texto.trimmed().toLongLong()).rightJustified(5, u'0');
}

Decimal TaxaRemessa(float taxa) { return Decimal::DeDouble(static_cast<double>(taxa)).Arredondar(4); }

void PreencherEditRemessa(QLineEdit* e, const ResultadoPg& r, int coluna) { e->setText(TextoEm(r, 0, coluna)); }

}  // namespace

tExpRem::tExpRem(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::tExpRem ui;
  ui.setupUi(this);
  pc = ui.pc;
  eCodCc = ui.eCodCc, eCodBan = ui.eCodBan, eBan = ui.eBan, eAge = ui.eAge, eAgeDig = ui.eAgeDig;
  eCon = ui.eCon, eCcDig = ui.eCcDig, eAgeCcDig = ui.eAgeCcDig, eCodCed = ui.eCodCed, eCodCedDig = ui.eCodCedDig;
  eCar = ui.eCar, eVar = ui.eVar, eModSer = ui.eModSer, eAce = ui.eAce, eCodEmp = ui.eCodEmp, eProBol = ui.eProBol;
  ePadCNA = ui.ePadCNA, ePasArqRem = ui.ePasArqRem, eSeqArqRem = ui.eSeqArqRem, eRaz = ui.eRaz, eCgc = ui.eCgc;
  ePos = ui.ePos, eCodCcCor = ui.eCodCcCor, dbmInsBol = ui.dbmInsBol, cbCobBem = ui.cbCobBem;
  bGerArq = ui.bGerArq, bCon = ui.bCon, bCan = ui.bCan, BitBtn3 = ui.BitBtn3, DBGrid1 = ui.DBGrid1;
  DBGrid1->setColumnCount(6);
  DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Cliente"),
                                      QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                                      QStringLiteral("Nosso Número"), QStringLiteral("Carteira")});
  DBGrid1->installEventFilter(this);
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { eCodCcChange(); });
  connect(eCodBan, &QLineEdit::textChanged, this, [this] { eCodBanChange(); });
  connect(eCar, &QLineEdit::textChanged, this, [this] { eCarChange(); });
  connect(bGerArq, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(bCan, &QPushButton::clicked, this, [this] { bCanClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
  pc->setCurrentIndex(0);
  PrepararFormulario(*this);
  // The outside slip component does not exist here: the box stays off.
  cbCobBem->setChecked(false);
  cbCobBem->setVisible(false);
}

void tExpRem::eCodCcChange() {
  const QString codigo = eCodCc->text().trimmed();
  if (codigo.isEmpty()) return;
  bool ok = false;
  const long long cod = codigo.toLongLong(&ok);
  if (ok) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codban, age, agedig, cc, ccdig, ced, ceddig, car, pasarqrem, seqarqrem, padcna, "
                       "raz, cgc, pos, codcccor from cc where cod = $1"),
        {cod});
    if (r.Linhas() > 0) {
      PreencherEditRemessa(eCodBan, r, 0);
      PreencherEditRemessa(eAge, r, 1);
      PreencherEditRemessa(eAgeDig, r, 2);
      PreencherEditRemessa(eCon, r, 3);
      PreencherEditRemessa(eCcDig, r, 4);
      PreencherEditRemessa(eCodCed, r, 5);
      PreencherEditRemessa(eCodCedDig, r, 6);
      PreencherEditRemessa(ePasArqRem, r, 8);
      PreencherEditRemessa(eSeqArqRem, r, 9);
      PreencherEditRemessa(ePadCNA, r, 10);
      PreencherEditRemessa(eRaz, r, 11);
      eCgc->setText(SomenteLetrasNumeros(TextoEm(r, 0, 12)));
      PreencherEditRemessa(ePos, r, 13);
      eCodCcCor->setText(r.Nulo(0, 14) || InteiroEm(r, 0, 14) == 0 ? QString() : TextoEm(r, 0, 14));
    }
  }
  eCar->clear();
  if (ok) {
    const ResultadoPg w =
        ExecutarMeu(QStringLiteral("select car from carcobcc where codcc = $1 order by cod"), {cod});
    if (w.Linhas() == 1) eCar->setText(TextoEm(w, 0, 0));
  }
  ePasArqRem->setStyleSheet(QString());
  ePasArqRem->setToolTip(QString());
  if (!QDir(ResolverCaminho(ePasArqRem->text())).exists() || ePasArqRem->text().trimmed().isEmpty())
    ePasArqRem->setToolTip(QStringLiteral("A pasta não existe ou não está disponível."));
}

void tExpRem::eCodBanChange() {
  BuscarDescricaoCodigo(QStringLiteral("banco"), QStringLiteral("cod"), eCodBan, QStringLiteral("ban"));
}

void tExpRem::eCarChange() {
  carteira_ = {};
  dbmInsBol->clear();
  const ResultadoPg w = ExecutarMeu(
      QStringLiteral("select car, pronumbol, var, modser, ace, codemp, ced, digced, pro, diapro, tipdia, diabai, "
                     "insbol, envemarem, emiblo from carcobcc where codcc = $1 and car = $2 order by cod limit 1"),
      {eCodCc->text().trimmed().toLongLong(), eCar->text().trimmed()});
  if (w.Linhas() == 0) {
    eProBol->clear();
    eVar->clear();
    eModSer->clear();
    return;
  }
  carteira_.Car = TextoEm(w, 0, 0);
  carteira_.ProNumBol = TextoEm(w, 0, 1);
  carteira_.Var = TextoEm(w, 0, 2);
  carteira_.ModSer = TextoEm(w, 0, 3);
  carteira_.Ace = TextoEm(w, 0, 4);
  carteira_.CodEmp = TextoEm(w, 0, 5);
  carteira_.Ced = TextoEm(w, 0, 6);
  carteira_.DigCed = TextoEm(w, 0, 7);
  carteira_.Pro = w.Nulo(0, 8) ? QString() : TextoEm(w, 0, 8);
  carteira_.DiaPro = w.Nulo(0, 9) ? QString() : TextoEm(w, 0, 9);
  carteira_.TipDia = w.Nulo(0, 10) ? QString() : TextoEm(w, 0, 10);
  carteira_.DiaBai = w.Nulo(0, 11) ? QString() : TextoEm(w, 0, 11);
  carteira_.EnvEmaRem = TextoEm(w, 0, 13);
  carteira_.EmiBlo = TextoEm(w, 0, 14);
  dbmInsBol->setPlainText(w.Nulo(0, 12) ? QString() : w.Texto(0, 12));
  eProBol->setText(carteira_.ProNumBol);
  eVar->setText(carteira_.Var);
  eModSer->setText(carteira_.ModSer);
  eAce->setText(carteira_.Ace);
  eCodEmp->setText(carteira_.CodEmp);
  if (!carteira_.Ced.isEmpty()) {
    eCodCed->setText(carteira_.Ced);
    eCodCedDig->setText(carteira_.DigCed);
  }
}

bool tExpRem::PasArqRem(const QString& pasta) {
  if (!pasta.trimmed().isEmpty() && QDir(ResolverCaminho(pasta)).exists()) return true;
  ExibirMensagem(QStringLiteral("Pasta não encontrada"),
                 QStringLiteral("Não foi possível encontrar a pasta |") + pasta +
                     QStringLiteral("|-Verifique no Cadastro da Conta Corrente") +
                     QStringLiteral("| na aba Arquivo de Remessa, a Pasta do Arquivo") +
                     QStringLiteral("  alterando para a pasta correta."),
                 1, 1);
  pc->setCurrentIndex(0);
  eCodCc->setFocus();
  return false;
}

RemessaContexto tExpRem::Contexto() const {
  RemessaContexto c;
  c.CodCc = eCodCc->text().trimmed();
  c.CodBan = eCodBan->text().trimmed();
  c.Ban = eBan->text();
  c.Age = eAge->text().trimmed();
  c.AgeDig = eAgeDig->text().trimmed();
  c.Con = eCon->text().trimmed();
  c.CcDig = eCcDig->text().trimmed();
  c.CodCed = eCodCed->text().trimmed();
  c.CodCedDig = eCodCedDig->text().trimmed();
  c.Car = eCar->text().trimmed();
  c.Var = eVar->text().trimmed();
  c.ModSer = eModSer->text().trimmed();
  c.Ace = eAce->text().trimmed();
  c.CodEmp = eCodEmp->text().trimmed();
  c.ProBol = eProBol->text().trimmed();
  c.PadCNA = ePadCNA->text().trimmed();
  c.PasArqRem = ePasArqRem->text().trimmed();
  c.SeqArqRem = eSeqArqRem->text().trimmed();
  c.Raz = eRaz->text();
  c.Cgc = eCgc->text().trimmed();
  c.Pos = ePos->text().trimmed();
  c.CodCcCor = eCodCcCor->text().trimmed();
  c.InsBol = dbmInsBol->toPlainText().split(QLatin1Char('\n'));
  c.Carteira = carteira_;
  c.PercentualMulta = TaxaRemessa(PercentualMulta);
  c.PercentualJuroMes = TaxaRemessa(PercentualJuroMes);
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  c.ModuloImobiliario = empresa.Imobiliario();
  c.Imobiliaria = empresa.Imobiliaria;
  c.DiasCarencia = DiasCarencia[0];
  c.Agora = Relogio::Agora();
  return c;
}

void tExpRem::bImpClick() {
  if (!PasArqRem(ePasArqRem->text())) return;
  PedidoPreparacaoRemessa pedido;
  pedido.CodParRec = CodParRec;
  pedido.CodCc = eCodCc->text().trimmed();
  pedido.CodCcCor = eCodCcCor->text().trimmed();
  pedido.CodBan = eCodBan->text().trimmed();
  pedido.Car = eCar->text().trimmed();
  pedido.Var = eVar->text().trimmed();
  pedido.ModSer = eModSer->text().trimmed();
  pedido.DiaBaiCarteira = carteira_.DiaBai;
  PreparacaoRemessa preparacao;
  const bool preparada = PreparaRemessa(pedido, preparacao);
  if (!preparacao.CodParRec.isEmpty()) CodParRec = preparacao.CodParRec;
  titulos_ = std::move(preparacao.Titulos);
  if (!preparada) return;
  // Those already sent in an earlier remittance may go again; only one sent
  // meanwhile stops the confirmation.
  enviadas_.clear();
  const ResultadoPg enviadas = ExecutarMeu(
      QStringLiteral("select cod from parrec where cod = any($1::bigint[]) and coalesce(gerrem, 0) = 1"),
      {QLatin1Char('{') + CodParRec + QLatin1Char('}')});
  for (int i = 0; i < enviadas.Linhas(); ++i) enviadas_.insert(TextoEm(enviadas, i, 0).toLongLong());
  const QString padrao = ePadCNA->text().trimmed();
  if (padrao != QLatin1String("240") && padrao != QLatin1String("400")) {
    ExibirMensagem(QStringLiteral("Padrão CNAB não conhecido"),
                   QStringLiteral("Foi informado o padrão CNAB ") + padrao +
                       QStringLiteral(", mas esse padrão não é conhecido."),
                   4, 1);
    return;
  }
  const LeiauteRemessa leiaute = LeiauteRemessaPara(eCodBan->text(), padrao);
  if (!leiaute.escritor) {
    ExibirMensagem(kErroRemessa,
                   QStringLiteral("Não existe leiaute de remessa para o banco ") + eCodBan->text().trimmed() +
                       QStringLiteral(" no padrão ") + padrao,
                   1, 1);
    return;
  }
  NomArq = GerarArquivo();
  if (NomArq.isEmpty()) return;
  ConCan = false;
  bGerArq->setEnabled(false);
  MostrarTitulos();
  pc->setCurrentIndex(1);
  bCon->setEnabled(true);
  bCan->setEnabled(true);
}

// Takes the account's next file sequence with the account row locked; a
// sequence another workstation took meanwhile is not taken again.
bool tExpRem::TomarSequencia(QString& sequencia) {
  TransacaoGuarda t;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select seqarqrem from cc where cod = $1 for update"),
                                    {eCodCc->text().trimmed().toLongLong()});
  if (r.Linhas() == 0) return false;
  sequencia = CincoDigitosRemessa(TextoEm(r, 0, 0));
  ExecutarMeu(QStringLiteral("update cc set seqarqrem = $2 where cod = $1"),
              {eCodCc->text().trimmed().toLongLong(), CincoDigitosRemessa(QString::number(sequencia.toLongLong() + 1))});
  t.Confirmar();
  return true;
}

// Gives the sequence back, only while it is still the one after this file's.
void tExpRem::DevolverSequencia() {
  if (sequenciaArquivo_.isEmpty()) return;
  ExecutarMeu(QStringLiteral("update cc set seqarqrem = $2 where cod = $1 and trim(seqarqrem) = $3"),
              {eCodCc->text().trimmed().toLongLong(), sequenciaArquivo_,
               CincoDigitosRemessa(QString::number(sequenciaArquivo_.toLongLong() + 1))});
  sequenciaArquivo_.clear();
}

QString tExpRem::GerarArquivo() {
  const QString pasta = ePasArqRem->text().trimmed();
  if (!PasArqRem(pasta)) return {};
  const QString dir = ResolverCaminho(pasta);
  auto existe = [&dir](const QString& nome) { return QFile::exists(dir + QLatin1Char('/') + nome); };
  const RemessaContexto c = Contexto();
  const bool correspondente = !c.CodCcCor.isEmpty();
  eSeqArqRem->setText(CincoDigitosRemessa(eSeqArqRem->text()));
  if (NomeArquivoRemessa(c.CodBan, c.PadCNA, c.Car, c.Con, correspondente, eSeqArqRem->text(), c.Agora.date(),
                         existe)
          .isEmpty()) {
    ExibirMensagem(kErroRemessa,
                   QStringLiteral("Já foi enviado 10 arquivos neste dia.|O banco não aceita mais que 10 arquivos."),
                   1, 1);
    return {};
  }
  QString sequencia;
  if (!TomarSequencia(sequencia)) return {};
  sequenciaArquivo_ = sequencia;
  eSeqArqRem->setText(sequencia);
  const QString nome =
      NomeArquivoRemessa(c.CodBan, c.PadCNA, c.Car, c.Con, correspondente, sequencia, c.Agora.date(), existe);
  const QString caminho = dir + QLatin1Char('/') + nome;
  if (!EscreverArquivo(caminho)) {
    DevolverSequencia();
    return {};
  }
  return caminho;
}

// Writes the included titles into the file, whole; false (after the
// message) when the writer refuses a title or the file cannot be written.
bool tExpRem::EscreverArquivo(const QString& caminho) {
  const LeiauteRemessa leiaute = LeiauteRemessaPara(eCodBan->text(), ePadCNA->text());
  std::vector<TituloRemessa> incluidos;
  for (const TituloRemessa& t : titulos_)
    if (t.Imp) incluidos.push_back(t);
  ResultadoRemessa r;
  try {
    ArquivoRemessa arquivo(leiaute.largura);
    r = leiaute.escritor(Contexto(), incluidos, arquivo);
    arquivo.Gravar(caminho);
  } catch (const ErroRegistroRemessa& e) {
    ExibirMensagem(e.Titulo().isEmpty() ? kErroRemessa : e.Titulo(), e.Mensagem(), 1, 1);
    return false;
  } catch (const EArquivo& e) {
    ExibirMensagem(kErroRemessa, e.Mensagem() + QLatin1Char('|') + e.Arquivo(), 1, 1);
    return false;
  } catch (const EConvertError& e) {
    ExibirMensagem(kErroRemessa, e.Mensagem(), 1, 1);
    return false;
  }
  for (const QString& aviso : r.Avisos) {
    const int barra = aviso.indexOf(QLatin1Char('|'));
    ExibirMensagem(aviso.left(barra), aviso.mid(barra + 1), 1, 1);
  }
  escritas_ = std::move(r.Parcelas);
  return true;
}

void tExpRem::MostrarTitulos() {
  DBGrid1->setRowCount(static_cast<int>(titulos_.size()));
  for (int i = 0; i < static_cast<int>(titulos_.size()); ++i) {
    const TituloRemessa& t = titulos_[i];
    const QStringList valores = {QString::number(t.CodParRec), t.Raz, t.DatVen.toString(QStringLiteral("dd/MM/yyyy")),
                                 t.VlrPag.Formatar(2, false), t.NumBlo, t.Car};
    for (int c = 0; c < valores.size(); ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      if (c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setForeground(t.Imp ? palette().text() : QBrush(Qt::red));
      DBGrid1->setItem(i, c, item);
    }
  }
}

void tExpRem::AlternarInclusao(int linha) {
  if (linha < 0 || linha >= static_cast<int>(titulos_.size())) return;
  titulos_[linha].Imp = !titulos_[linha].Imp;
  // The file always holds the rows included: it is written again.
  if (!NomArq.isEmpty() && !EscreverArquivo(NomArq)) titulos_[linha].Imp = !titulos_[linha].Imp;
  MostrarTitulos();
  DBGrid1->setCurrentCell(linha, 0);
}

bool tExpRem::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == DBGrid1 && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    AlternarInclusao(DBGrid1->currentRow());
    return true;
  }
  return TForm::eventFilter(alvo, evento);
}

// The instalments of the file locked (code order) and taken again as they
// are now: one received, deleted or sent in another remittance at another
// workstation while this file waited for its confirmation is refused by
// name, nothing marked, so the user leaves it out of the file (space) and
// confirms again.
void tExpRem::ExigirParcelasComoLidas(const QString& lista) const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pag, 0), coalesce(gerrem, 0) from parrec where cod = any($1::bigint[]) "
                     "order by cod for update"),
      {lista});
  std::map<std::int64_t, int> achadas;   // code -> 0 as read, 1 received, 2 sent meanwhile
  for (int i = 0; i < r.Linhas(); ++i) {
    const std::int64_t cod = TextoEm(r, i, 0).toLongLong();
    achadas[cod] = InteiroEm(r, i, 1) == 1 ? 1 : InteiroEm(r, i, 2) == 1 && !enviadas_.count(cod) ? 2 : 0;
  }
  for (std::int64_t c : escritas_) {
    const auto a = achadas.find(c);
    if (a != achadas.end() && a->second == 0) continue;
    QString parcela = QString::number(c);
    for (const TituloRemessa& t : titulos_)
      if (std::find(t.Parcelas.begin(), t.Parcelas.end(), c) != t.Parcelas.end())
        parcela = QString::number(c) + QStringLiteral(" - ") + t.Raz;
    const QString motivo = a == achadas.end() ? QStringLiteral("excluída")
                           : a->second == 1   ? QStringLiteral("recebida")
                                              : QStringLiteral("enviada em outra remessa");
    throw RecusaSobBloqueio{kErroRemessa,
                            QStringLiteral("Parcela(") + parcela + QStringLiteral(") ") + motivo +
                                QStringLiteral(" em outra estação.|Retire-a do arquivo (barra de espaço) e "
                                               "confirme novamente."),
                            1};
  }
}

void tExpRem::bConClick() {
  QStringList codigos;
  for (std::int64_t c : escritas_) codigos << QString::number(c);
  try {
    TransacaoGuarda t;
    const QString lista = QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}');
    ExigirParcelasComoLidas(lista);
    ExecutarMeu(QStringLiteral("update parrec set gerrem = 1 where cod = any($1::bigint[])"), {lista});
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return;
  }
  QString texto = QStringLiteral("Arquivo de remessa gerado com sucesso.");
  if (carteira_.EnvEmaRem.trimmed() == QLatin1String("1")) {
    if (FormularioRegistrado(QStringLiteral("trelImpBol"))) EnviarBoletosEmail(codigos);
    else texto += QStringLiteral("|Os boletos não foram enviados por e-mail.");
  }
  ConCan = true;
  sequenciaArquivo_.clear();
  ExibirMensagem(QStringLiteral("Arquivo Remessa"), texto, 4, 1);
  FecharComResultado(*this, mrOk);
}

// The slips of the file e-mailed to their customers by the slip form,
// driven without being shown.
void tExpRem::EnviarBoletosEmail(const QStringList& codigos) {
  std::unique_ptr<trelImpBol> f(qobject_cast<trelImpBol*>(CriarFormulario(QStringLiteral("trelImpBol"))));
  if (!f) return;
  f->pCodParRec = codigos.join(QLatin1Char('|')) + QLatin1Char('|');
  f->cbEnvEma->setChecked(true);
  f->eCodCc->setText(eCodCc->text());
  f->eCar->setText(eCar->text());
  f->eModSer->setText(eModSer->text());
  f->Button1Click();
  if (f->bImp->isEnabled()) f->Button2Click(false);
}

void tExpRem::bCanClick() {
  DevolverSequencia();
  ConCan = true;
  if (!NomArq.isEmpty()) QFile::remove(NomArq);
  ExibirMensagem(QStringLiteral("Arquivo excluído"), QStringLiteral("O arquivo de remessa foi excluído."), 4, 1);
  FecharComResultado(*this, mrCancel);
}

void tExpRem::BitBtn3Click() {
  if (!NomArq.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(NomArq));
}

bool tExpRem::PodeFechar() {
  if (ConCan) return true;
  ExibirMensagem(QStringLiteral("Confirme ou Cancele a Remessa"),
                 QStringLiteral("Verifique os dados gerados na remessa e clique em confirmar ou cancelar."), 4, 1);
  pc->setCurrentIndex(1);
  return false;
}
