// The invoice form's DANFE commands: printing an authorised note's DANFE
// from its archived XML, with the set-up of that printing, and the change
// of the form's model.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "foundation/geral/permissoes.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/status_nota.h"
#include "invoicing/printing/configuracao_danfe.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

namespace {
QAction* NovaAcaoSaida(QWidget* dono, QMenu* menu, const char* nome, const char* texto) {
  auto* a = new QAction(QString::fromUtf8(texto), dono);
  a->setObjectName(QLatin1String(nome));
  if (menu) menu->addAction(a);
  return a;
}
}  // namespace

// The archived XML of the current NF-e or NFC-e.
static QString XmlArquivadoNota(const QString& pasNot, const QString& chave) {
  return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasNot + u'\\' + pasNot + chave + u'-' + pasNot +
                         QStringLiteral(".xml"));
}

void FormNotaFiscal::LigarComandosSaida() {
  auto* imprimir = findChild<QMenu*>(QStringLiteral("Imprimir1"));
  ConfigurarImpresso1 = NovaAcaoSaida(this, imprimir, "ConfigurarImpresso1", "Configurar Impressão");
  Etiquetas1 = NovaAcaoSaida(this, imprimir, "Etiquetas1", "Etiquetas para Volumes");
  QMenu* configurar = imprimir ? imprimir->addMenu(QStringLiteral("Configurar")) : nullptr;
  CpiadaNota2 = NovaAcaoSaida(this, configurar, "CpiadaNota2", "Cópia da Nota");
  CpiadaNota2->setData(1);
  ConfigurarNotaFiscal1 = NovaAcaoSaida(this, configurar, "ConfigurarNotaFiscal1", "Nota Fiscal");
  rocarModelodeNota1 = NovaAcaoSaida(this, Exibir1, "rocarModelodeNota1", "Trocar Modelo de Nota");
  connect(DANFE1, &QAction::triggered, this, [this] { ImprimirNFe1Click(); });
  connect(ConfigurarImpresso1, &QAction::triggered, this, [this] { ConfigurarImpresso1Click(); });
  connect(EnviarEmailNFe1, &QAction::triggered, this, [this] { EnviarEmailNFe1Click(); });
  connect(rocarModelodeNota1, &QAction::triggered, this, [this] { rocarModelodeNota1Click(); });
  connect(CopiadaNota1, &QAction::triggered, this, [this] { CpiadaNota2Click(false); });
  connect(CpiadaNota2, &QAction::triggered, this, [this] { CpiadaNota2Click(true); });
  connect(NotaFiscal1, &QAction::triggered, this, [this] { Orcamento1Click(); });
  connect(Intervalo1, &QAction::triggered, this, [this] { Intervalo1Click(); });
  connect(ConfigurarNotaFiscal1, &QAction::triggered, this, [this] { ConfigurarNotaFiscal1Click(); });
  connect(Etiquetas1, &QAction::triggered, this, [this] { Etiquetas1Click(); });
  InstalarOperacaoAssistente(1, [](FormNotaFiscal& f) { f.ImprimirNFe1Click(); });
  InstalarOperacaoAssistente(2, [](FormNotaFiscal& f) { f.EnviarEmailNFe1Click(); });
}

void FormNotaFiscal::ImprimirNFe1Click() {
  if (Estado().sitNfe != 3) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"), QStringLiteral("Nota Fiscal ") + pSitNfeGetText(), 1, 1);
    return;
  }
  std::unique_ptr<tRelSof1> rel = ConfiguracaoDanfe(gModNotFis);
  if (!ConfirmarConfiguracaoDanfe(*rel)) return;
  // Service notes print through their own component.
  if (gModNotFis != QLatin1String("55") && gModNotFis != QLatin1String("65")) {
    ImprimirNotaServico(CopiasConfiguracaoDanfe(*rel));
    return;
  }
  TVAZaDFeDANFeReport* danfe = VAZaNFe1->DANFE();
  if (!danfe) return;
  if (!variante_.ImpressoraDoRelatorio) danfe->Impressora = ImpressoraAtual().nome;
  danfe->NumCopias = CopiasConfiguracaoDanfe(*rel);
  danfe->MostraPreview = false;
  danfe->MostraStatus = false;
  danfe->Sistema = QStringLiteral("Zel.Kor Sistemas");
  TNotasFiscais& notas = VAZaNFe1->NotasFiscais();
  notas.Clear();
  const bool carregou = notas.LoadFromFile(XmlArquivadoNota(vPasNot, eChaAceNfe->text()), false);
  const int cStat = carregou && notas.Count() > 0 ? notas.Items(0).cStat() : 0;
  if (cStat != 100 && cStat != 150) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"),
                   cStat ? notas.Items(0).Msg()
                         : QStringLiteral("Você escolheu um xml que nao foi enviado pra receita estadual"),
                   4, 1);
    return;
  }
  notas.Imprimir();
  GerarPdfAtivadoDanfe(*rel, danfe, notas.Items(0).NFe());
}

void FormNotaFiscal::ConfigurarImpresso1Click() { ConfiguracaoDanfe(gModNotFis)->TelaConfigurarImpressao(nullptr); }

void FormNotaFiscal::rocarModelodeNota1Click() {
  AbrirArquivoNFe();
  if (!EscolherModelo()) return;
  DefinirSerie();
  ReabrirNotas();
  vPasNot = gModNotFis == QLatin1String("65")   ? QStringLiteral("NFCe")
            : gModNotFis == QLatin1String("55") ? QStringLiteral("NFe")
                                                : QStringLiteral("NFse");
  AplicarLegendas();
  ConfigurarComponenteVAZA();
}

namespace {
// The printed-note report says whether it prints on a preprinted form; one
// that does not say is taken to print.
bool ImprimeNotaEmFormulario() {
  std::unique_ptr<TForm> nota(CriarPorClasse(QStringLiteral("Trel_nota")));
  const QVariant imprime = nota ? nota->property("ImprimeNotaFiscal") : QVariant();
  return !imprime.isValid() || imprime.toBool();
}
}  // namespace

// The fiscal-books module's forms (e-mail, printed note, labels) are
// optional: their commands stay hidden until the forms are registered.
void FormNotaFiscal::HabilitarComandosSaida() {
  for (QAction* a : {DANFE1, CopiadaNota1, CpiadaNota2, ConfigurarImpresso1, rocarModelodeNota1, ConfigurarNotaFiscal1})
    a->setEnabled(true);
  const std::pair<QAction*, const char*> opcionais[] = {
      {EnviarEmailNFe1, "TformEnvEmailNFE"}, {NotaFiscal1, "Trel_nota"}, {Intervalo1, "Trel_nota"},
      {Etiquetas1, "tRelEtiCar"}};
  for (const auto& [acao, classe] : opcionais) {
    const bool registrado = FormularioRegistrado(QLatin1String(classe)) &&
                            (acao == EnviarEmailNFe1 || acao == Etiquetas1 || ImprimeNotaEmFormulario());
    acao->setEnabled(registrado);
    if (!registrado) acao->setVisible(false);
  }
}
