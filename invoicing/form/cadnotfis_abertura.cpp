// Opening the nota fiscal form: the model and series it works on, the notes
// it shows, its controls and captions by origin and model, the operation
// assistant and the status timer.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/status_nota.h"

namespace {
const QString AreaNotFis = QStringLiteral("CadNotFis");

std::map<int, FormNotaFiscal::OperacaoAssistente>& OperacoesAssistente() {
  static std::map<int, FormNotaFiscal::OperacaoAssistente> ops;
  return ops;
}

std::map<FormNotaFiscal::AcaoNota, FormNotaFiscal::OperacaoAssistente>& AcoesNotaInstaladas() {
  static std::map<FormNotaFiscal::AcaoNota, FormNotaFiscal::OperacaoAssistente> acoes;
  return acoes;
}

// A text value inside a filter expression (parsed, never pasted into SQL).
QString LiteralFiltroNota(const QString& v) {
  QString t = v;
  return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool ModeloEletronico(const QString& m) {
  return m == QLatin1String("55") || m == QLatin1String("01") || m == QLatin1String("65");
}

// The captions that change with the model: 55, 65, any other.
struct LegendasModelo {
  const char *danfe, *enviar, *enviarTodas, *inutilizar, *email, *cancelar, *chave, *botao, *itens, *numero;
};
const LegendasModelo& LegendasDoModelo(const QString& m) {
  static const LegendasModelo nfe{"DANFE", "Enviar NF-e", "Enviar Todas NF-e", "Inutilizar NF-e", "Enviar Email NF-e",
                                  "Cancelar NF-e", "NFe:", "NF-e", "Produtos", "Núm. Nota:"};
  static const LegendasModelo nfce{"DANFCE", "Enviar NFC-e", "Enviar Todas NFC-e", "Inutilizar NFC-e",
                                   "Enviar Email NFC-e", "Cancelar NFC-e", "NFCe:", "NFC-e", "Produtos", "Núm. Nota:"};
  static const LegendasModelo nfse{"DANFSE", "Enviar NFS-e", "Enviar Todas NFS-e", "Inutilizar NFS-e",
                                   "Enviar Email NFS-e", "Cancelar NFS-e", "NFSe:", "NFS-e", "Serviços", "Núm. RPS:"};
  if (m == QLatin1String("55")) return nfe;
  if (m == QLatin1String("65")) return nfce;
  return nfse;
}

// The menu path each assistant operation names when its note is not found.
const char* CaminhoOperacaoNota(int op) {
  switch (op) {
    case 1: return " Imprimir -> DANFE ou DANFSE.";
    case 2: return " Movimento -> Enviar Email NF-e ou NFS-e.";
    case 3: return " Movimento -> Cancelar NF-e ou NFS-e.";
    case 4: return " Movimento -> Gerar Carta de Correção Eletrônica.";
    default: return "";
  }
}

bool OpcaoInstalacaoNota(const char* chave) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QLatin1String(chave), QStringLiteral("0")) == QLatin1String("1");
}
}  // namespace

void FormNotaFiscal::InstalarOperacaoAssistente(int pOpe, OperacaoAssistente op) {
  OperacoesAssistente()[pOpe] = std::move(op);
}

void FormNotaFiscal::InstalarAcaoNota(AcaoNota acao, OperacaoAssistente op) { AcoesNotaInstaladas()[acao] = std::move(op); }

bool FormNotaFiscal::AcaoNotaInstalada(AcaoNota acao) {
  auto a = AcoesNotaInstaladas().find(acao);
  return a != AcoesNotaInstaladas().end() && a->second;
}

bool FormNotaFiscal::ExecutarAcaoNota(AcaoNota acao) {
  auto a = AcoesNotaInstaladas().find(acao);
  if (a == AcoesNotaInstaladas().end() || !a->second) return false;
  a->second(*this);
  return true;
}

void FormNotaFiscal::FormShow() {
  if (abertura_) return;
  abertura_ = true;
  p->Close();
  p->SetFilter(QString());
  QDir().mkpath(ResolverCaminho(QStringLiteral("\\Db\\xml\\nfce")));
  AbrirArquivoNFe();
  Filtro->SetFiltro({QStringLiteral("notfis.filtro=ProTer='") + ProTer + u'\'',
                     QStringLiteral("notfis.campos=notfis.ProTer")});
  const bool escolhe = VerificarPermissao(QStringLiteral("SolModNotFis"), AreaNotFis);
  if (escolhe && !FaturamentoLocal && !FaturouVenda && !EscolherModelo()) {
    QTimer::singleShot(0, this, [this] { Close(); });
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  DefinirSerie();
  ReabrirNotas();
  ConfigurarComponenteVAZA();
  if (escolhe && p->IsEmpty())
    ExibirMensagem(QStringLiteral("Não existem notas emitidas para esse modelo/serie"),
                   QStringLiteral("Você escolheu emitir nota fiscal modelo ") + gModNotFis + QStringLiteral(" na série ") +
                       gSerNotFis +
                       QStringLiteral(", confirme se essa é a primeira nota, caso não seja feche a tela e escolha "
                                      "outro modelo e ou série"),
                   4, 1);
  if (vcNotFis == 0 || !p->Locate(QStringLiteral("c"), vcNotFis)) p->Last();
  dspDataChange({});
  AplicarControles();
  HabilitarComandosSaida();
  eCod->setEnabled(false);
  cbTipMov->clear();
  if (ProTer == QLatin1String("T"))
    cbTipMov->addItem(QStringLiteral("Compra"));
  else
    cbTipMov->addItems({QStringLiteral("Venda"), QStringLiteral("Consignado"), QStringLiteral("Requisição"),
                        QStringLiteral("Produção"), QStringLiteral("Dev. Compra"), QStringLiteral("Compra"),
                        QStringLiteral("Serviço")});
  cbTipMov->setCurrentIndex(0);
  AplicarLegendas();
  ImportadosistemaDOS1->setVisible(OpcaoInstalacaoNota("UsaImpSisDos"));
  const bool botoesImposto = ProTer == QLatin1String("T") || gModNotFis == QLatin1String("01");
  for (QToolButton* b : {bInsImp, bAltImp, bExcImp}) b->setVisible(botoesImposto);
  PrepararAssistente();
}

void FormNotaFiscal::AbrirArquivoNFe() { arquivoNFe_ = ResolverCaminho(Pg.ArqNFe); }

// A confirmed dialog without a model, or "Outro" without a whole number,
// says so and shows it again.  Closing the dialog says once that the form
// needs a model and gives false: the form closes with it.
bool FormNotaFiscal::EscolherModelo() {
  const QString titulo = QStringLiteral("Não pode acessar a tela de Nota Fiscal");
  // A user who never chose finds the installation's default model chosen.
  static const char* const modelos[] = {"55", "01", "65"};
  if (rgModNotFis->ItemIndex() < 0)
    for (int m = 0; m < 3; ++m)
      if (gModNotFis == QLatin1String(modelos[m])) rgModNotFis->SetItemIndex(m);
  for (;;) {
    eOutMod->clear();
    const int r = ExibirPainelModal(pModNotFis, QStringLiteral("Escolha o Modelo de Nota Fiscal"),
                                    QStringLiteral("fModNotFis"));
    const int i = rgModNotFis->ItemIndex();
    if (r != mrOk || i < 0) {
      ExibirMensagem(titulo, QStringLiteral("Você deve escolher um modelo de nota fiscal."), 1, 1);
      if (r != mrOk) return false;
      continue;
    }
    QString modelo;
    if (i == 3) {
      bool inteiro = false;
      eOutMod->text().trimmed().toInt(&inteiro);
      if (!inteiro) {
        if (ExibirMensagem(titulo, QStringLiteral("Você escolheu a opção 'Outros' mas não informou o modelo."), 1, 1) != 1)
          return false;
        continue;
      }
      modelo = eOutMod->text().trimmed();
    } else {
      modelo = QLatin1String(modelos[i]);
    }
    gModNotFis = modelo.toUpper();
    return true;
  }
}

void FormNotaFiscal::DefinirSerie() {
  if (gModNotFis == QLatin1String("01")) {
    gSerNotFis = LerValorIni(arquivoNFe_, QStringLiteral("Geral"), QStringLiteral("SerNotFisSer"), QStringLiteral("004"));
  } else if (gModNotFis == QLatin1String("55")) {
    gSerNotFis = LerTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("001"));
    if (gSerNotFis.trimmed().isEmpty())
      gSerNotFis = LerValorIni(arquivoNFe_, QStringLiteral("NFe"), QStringLiteral("SerNotFisConEle"), QStringLiteral("002"));
  } else if (gModNotFis == QLatin1String("65")) {
    gSerNotFis = LerValorIni(arquivoNFe_, QStringLiteral("NFC-e"), QStringLiteral("SerNotFisConEle"), QStringLiteral("002"));
  }
  gSerNotFis = gSerNotFis.trimmed();
}

// The notes of this model, origin, series (own notes; a contingency series
// where the variant filters by it) and company: what the form shows, and
// the condition its window of numbers and "Emitir" read over (literals
// quoted, valid both as the form's filter and as SQL).
QString FormNotaFiscal::ClausulaOnde() const {
  QString onde = QStringLiteral("Mod=") + LiteralFiltroNota(gModNotFis) + QStringLiteral(" and ProTer=") +
                 LiteralFiltroNota(ProTer);
  const bool serieContingencia =
      variante_.FiltraSerieContingencia && !gSerNotFis.isEmpty() && gSerNotFis >= QLatin1String("900");
  if (!gSerNotFis.isEmpty() && (ProTer != QLatin1String("T") || serieContingencia))
    onde += QStringLiteral(" and Ser=") + LiteralFiltroNota(gSerNotFis);
  const QString cnpj = CnpjEmpresa();
  if (!cnpj.isEmpty()) onde += QStringLiteral(" and cgcemi=") + LiteralFiltroNota(cnpj);
  return onde;
}

void FormNotaFiscal::ReabrirNotas() {
  const QString filtro = ClausulaOnde();
  janela_.clear();
  if (variante_.JanelaNumeros > 0) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(cod) from notfis where ") + filtro);
    janela_ = QStringLiteral(" and cod > ") + QString::number(InteiroEm(r, 0, 0) - variante_.JanelaNumeros);
  }
  p->Close();
  p->SetIndexFieldNames(ProTer == QLatin1String("T") ? variante_.OrdemRecebidas : QStringLiteral("cod"));
  p->SetFilter(filtro + janela_);
  p->SetFiltered(true);
  p->Open();
  for (const char* campo : {"RazSoc", "Rua", "Cid", "UF", "Cod"}) p->FieldByName(QLatin1String(campo))->Required = true;
  vPasNot = PastaModeloNota(gModNotFis);
  p->Last();
}

// The controls by origin and model; commands whose parts are not built
// stay disabled.
void FormNotaFiscal::AplicarControles() {
  for (QAction* a : {EnviarEmailNFe1, NotaFiscal1,
                     CopiadaNota1, DANFE1, Intervalo1})
    a->setEnabled(false);
  bPesVol->setEnabled(false);
  ListagemNotas1->setVisible(FormularioRegistrado(QStringLiteral("Tlist_nota")));
  const bool recebida = ProTer == QLatin1String("T");
  const bool eletronico = ModeloEletronico(gModNotFis);
  auto esconder = [](std::initializer_list<QObject*> lista) {
    for (QObject* o : lista) {
      if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(false);
      if (auto* w = qobject_cast<QWidget*>(o)) w->setVisible(false);
    }
  };
  // Correction letters exist for the company's own NF-e only.
  if (recebida || gModNotFis != QLatin1String("55")) esconder({gerCarCorEle, CartadeCorreoEletrnica1});
  if (recebida) {
    esconder({bEnvNfe, lSitNfe, cbCan, cbImp, EnviarNFe1, N1, BuscarPedido1, N2, CancelarNFe1, InutilizarNFe1,
              NotaFiscal1, CopiadaNota1, Intervalo1, DANFE1, N3, bPesVol});
    return;
  }
  esconder({lCodFor, eCodFor});
  eSer->setReadOnly(true);
  eMod->setReadOnly(true);
  if (!eletronico) {
    esconder({bEnvNfe, lSitNfe, EnviarNFe1, N1, CancelarNFe1, InutilizarNFe1, DANFE1, N3});
  } else {
    esconder({NotaFiscal1, CopiadaNota1, Intervalo1});
    NotaFiscal1->setShortcut(QKeySequence());
    DANFE1->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  }
}

void FormNotaFiscal::AplicarLegendas() {
  const LegendasModelo& l = LegendasDoModelo(gModNotFis);
  DANFE1->setText(QString::fromUtf8(l.danfe));
  EnviarNFe1->setText(QString::fromUtf8(l.enviar));
  EnviarTodasNFe1->setText(QString::fromUtf8(l.enviarTodas));
  InutilizarNFe1->setText(QString::fromUtf8(l.inutilizar));
  EnviarEmailNFe1->setText(QString::fromUtf8(l.email));
  CancelarNFe1->setText(QString::fromUtf8(l.cancelar));
  lChaAce->setText(QString::fromUtf8(l.chave));
  bEnvNfe->setText(QString::fromUtf8(l.botao));
  lIte->setText(QString::fromUtf8(l.itens));
  lCod->setText(QString::fromUtf8(l.numero));
}

// The assistant: the operations of the model, those whose commands are not
// built disabled; shown at opening unless an invoicing runs.
void FormNotaFiscal::PrepararAssistente() {
  if (!VerificarPermissao(QStringLiteral("AssOpeNotFis"), AreaNotFis) || ProTer != QLatin1String("P")) return;
  QStringList itens{QStringLiteral("Emitir"), QStringLiteral("Imprimir"), QStringLiteral("Enviar por e-mail"),
                    QStringLiteral("Cancelar")};
  if (gModNotFis == QLatin1String("55"))
    itens << QStringLiteral("Gerar Carta de Correção") << QStringLiteral("Inutilizar Numeração");
  rgOpe->SetItems(itens);
  // The party of the note whose number is typed (or chosen with F3), beside it.
  auto* razao = pOpeNotFis->findChild<QLabel*>(QStringLiteral("lRazSocNotFis_n1"));
  connect(eCodNotFis_n1, &QLineEdit::textChanged, razao, [this, razao](const QString& texto) {
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select razsoc from notfis where cod = $1 and mod = $2 and proter = $3 "
                                   "order by c desc limit 1"),
                    {ok ? numero : -1, gModNotFis, ProTer});
    razao->setText(r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
  });
  for (int i = 0; i < itens.size(); ++i) {
    QRadioButton* b = rgOpe->Botao(i);
    b->setEnabled(i == 0 || OperacoesAssistente().count(i));
    connect(b, &QRadioButton::toggled, this, [this, i, razao](bool marcado) {
      if (!marcado) return;
      eCodNotFis_n1->setVisible(i >= 1 && i <= 4);
      razao->setVisible(i >= 1 && i <= 4);
      eCodNotFis_n1->clear();
    });
  }
  rgOpe->SetItemIndex(0);
  eCodNotFis_n1->setVisible(false);
  razao->setVisible(false);
  if (FaturamentoLocal || FaturouVenda) return;
  if (ExibirPainelModal(pOpeNotFis, QStringLiteral("Assistente para Escolher a Operação com Nota Fiscal"),
                        QStringLiteral("fOpeNotFis")) != mrOk)
    return;
  bool ok = false;
  const int numero = eCodNotFis_n1->text().trimmed().toInt(&ok);
  OperacaoNotaFiscal(rgOpe->ItemIndex(), ok ? numero : 0);
}

void FormNotaFiscal::OperacaoNotaFiscal(int pOpe, int pCodNotFis) {
  if (pOpe == 0) return VerificarUltimaNota();
  if (pOpe < 1 || pOpe > 5) return;
  if (pOpe <= 4 && !p->Locate(QStringLiteral("Cod;Mod;ProTer"), {pCodNotFis, gModNotFis, ProTer})) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("O sistema não conseguiu localizar a nota fiscal que você informou, tente procurar "
                                  "você mesmo na tela de nota que o sistema abrirá agora e clique no menu") +
                       QString::fromUtf8(CaminhoOperacaoNota(pOpe)),
                   1, 1);
    return;
  }
  ExecutarOperacaoInstalada(pOpe);
}

bool FormNotaFiscal::ExecutarOperacaoInstalada(int pOpe) {
  auto op = OperacoesAssistente().find(pOpe);
  if (op == OperacoesAssistente().end() || !op->second) return false;
  op->second(*this);
  return true;
}

// "Emitir": the last note the form shows (model, origin, series, company)
// is looked after before
// the sale import makes new ones: one in process is sent again (and taken
// away when it then fails validation); one unsent or failed is taken away
// when the user agrees.
void FormNotaFiscal::VerificarUltimaNota() {
  const bool importa = LerTabelaConfig(QStringLiteral("UsaImpNotFis"), QStringLiteral("0")) == QLatin1String("1");
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select c, cod from notfis where ") + ClausulaOnde() +
                                    QStringLiteral(" order by cod desc, c desc limit 1"));
  if (r.Linhas() > 0 && !r.Nulo(0, 1) && p->Locate(QStringLiteral("c"), InteiroEm(r, 0, 0))) TratarUltimaNota(importa);
  if (importa) ExecutarAcaoNota(AcaoNota::ImportarVendaTs);
}

// Whether the current note, unsent or failed, is taken away before the
// import: not for imports or exports (CFOP 3 or 7), only where the import
// is used and the user may not ignore it.
bool FormNotaFiscal::ApagarUltimaNota(bool importa) const {
  const QString cfop = p->FieldByName(QStringLiteral("CFOP"))->AsString().trimmed();
  return importa && !cfop.startsWith(u'3') && !cfop.startsWith(u'7') &&
         !VerificarPermissao(QStringLiteral("IgnUltNaoImp"), AreaNotFis);
}

void FormNotaFiscal::TratarUltimaNota(bool importa) {
  const QString texto = QStringLiteral("||Código: ") + p->FieldByName(QStringLiteral("Cod"))->AsString() +
                        QStringLiteral("|Cliente: ") + p->FieldByName(QStringLiteral("RazSoc"))->AsString() +
                        QStringLiteral("|Valor: ") + p->FieldByName(QStringLiteral("ValLiq"))->AsString();
  const int sit = Estado().sitNfe;
  if (sit == 1) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("A Nota Fiscal abaixo está em processo na Receita Estadual e o sistema tentará "
                                  "reenviá-la automaticamente:") +
                       texto,
                   4, 1);
    ExecutarAcaoNota(AcaoNota::EnviarNota);
    if (Estado().sitNfe != 2 || !ApagarUltimaNota(importa)) return;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("A Receita Estadual não conseguiu validar a nota fiscal abaixo, o sistema irá "
                                  "excluí-la para que você faça novamente:") +
                       texto,
                   1, 1);
    p->Delete();
    return;
  }
  // A note not (or not validly) sent is taken away only when the user says
  // so: it may hold work not yet sent.
  if ((sit == -1 || sit == 0 || sit == 2) && ApagarUltimaNota(importa) &&
      ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("A Nota Fiscal abaixo não foi enviada e será excluída para que você faça "
                                    "novamente. Deseja excluí-la?") +
                         texto,
                     2, 2) == 1)
    p->Delete();
}

void FormNotaFiscal::tSitNfeTimer() {
  if (p->Active() && !p->IsEmpty() && !p->Editando() && Estado().sitNfe == 1) p->Refresh();
}
