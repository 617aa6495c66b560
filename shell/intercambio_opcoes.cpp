#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>
#include <memory>

#include "business/intercambio_envio.h"
#include "business/intercambio_exportacao.h"
#include "business/intercambio_importa.h"
#include "business/sql_meu.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/datas/datas.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "shell/etapas_inicio.h"
#include "shell/exportacao_noturna.h"
#include "shell/intercambio.h"
#include "shell/manutencao_banco.h"
#include "shell/recalculo_valores.h"

namespace {
const char* const TabelasCodigoImportado[] = {"cliente", "mercador", "cidade", "forneced"};

// The register each table holds, as the menu names it.
QString CadastroDaTabelaImportada(const QString& tabela) {
  static const std::pair<const char*, const char*> nomes[] = {
      {"cliente", "Clientes"}, {"mercador", "Mercadorias"}, {"cidade", "Cidades"}, {"forneced", "Fornecedores"}};
  for (const auto& [t, nome] : nomes)
    if (tabela == QLatin1String(t)) return QString::fromUtf8(nome);
  return tabela;
}

// The program ends to apply a changed dictionary: the person is told what
// changed and that it will close before it does.
void AvisarFimParaAplicar(const QString& titulo, const QString& mudancas) {
  ExibirMensagem(titulo, mudancas + QStringLiteral("|O sistema será fechado para aplicar as alterações."), 4, 1);
}

// The working files of a re-send in \CaixasExportados.
void LimparReenvioCaixa(const QDir& pasta) {
  for (const char* nome : {"saida.txt", "exportar.zip", "exportar.7z"}) QFile::remove(pasta.filePath(QString::fromUtf8(nome)));
}

// Packs and mails one archived cash; true when both worked.  The working
// files go also when the mailing raises.
bool ReenviarArquivoCaixa(const QDir& pasta, const QString& arquivo) {
  LimparReenvioCaixa(pasta);
  struct Limpeza {
    const QDir& pasta;
    ~Limpeza() { LimparReenvioCaixa(pasta); }
  } limpeza{pasta};
  return QFile::copy(arquivo, pasta.filePath(QStringLiteral("saida.txt"))) &&
         compactar7z(pasta.filePath(QStringLiteral("exportar.7z")), pasta.path(),
                     {pasta.filePath(QStringLiteral("saida.txt"))}) &&
         EnviarArquivoIntercambio(QStringLiteral("Caixa"), pasta.filePath(QStringLiteral("exportar.7z")));
}

// Whether the table's cod is filled by a sequence.
bool CodigoAutomaticoIntercambio(const QString& tabela) {
  const auto info = LerTabela(*Conexao, tabela);
  if (!info) return false;
  for (const ColunaCatalogo& c : info->colunas)
    if (c.nome == QStringLiteral("cod")) return c.autoInc;
  return false;
}

bool TabelaExisteIntercambio(const QString& tabela) { return LerTabela(*Conexao, tabela).has_value(); }

// The sale, its items, its receivable and everything hanging from it back
// to "not exported"; a table this installation lacks is left out.
void DesmarcarVendaIntercambio(const QString& cod) {
  const QVariantList v{cod};
  const QString receber = QStringLiteral("(select cod from receber where trim(doc) = $1)");
  const QString parcelas = QStringLiteral("(select cod from parrec where codrec in ") + receber + u')';
  const std::pair<const char*, QString> passos[] = {
      {"pedsai", QStringLiteral("cod = $1::integer")},
      {"itepedsa", QStringLiteral("codped = $1::integer")},
      {"receber", QStringLiteral("cod in ") + receber},
      {"lancc", QStringLiteral("cod in (select codlancc from parrec where codrec in ") + receber + u')'},
      {"chrec", QStringLiteral("cod in (select codchrec from chxrec where codparrec in ") + parcelas + u')'},
      {"chxrec", QStringLiteral("codparrec in ") + parcelas},
      {"parrec", QStringLiteral("codrec in ") + receber},
  };
  const bool comReceber = TemColunaExportou(QStringLiteral("receber")) && TemColunaExportou(QStringLiteral("parrec"));
  for (const auto& [tabela, condicao] : passos) {
    const QString nome = QString::fromUtf8(tabela);
    const bool doReceber = nome != QStringLiteral("pedsai") && nome != QStringLiteral("itepedsa");
    if (!TemColunaExportou(nome) || (doReceber && !comReceber)) continue;
    if ((nome == QStringLiteral("chrec")) && !TabelaExisteIntercambio(QStringLiteral("chxrec"))) continue;
    ExecutarMeu(QStringLiteral("update ") + nome + QStringLiteral(" set exportou = 0 where ") + condicao, v);
  }
}
// The import's progress: the panel pImp with lImpTab (table) and lImpReg
// (line count and status), in a dialog kept on top while the import runs.
struct PainelImp {
  std::unique_ptr<QWidget> dono;
  QWidget* painel = nullptr;
  QLabel* lImpTab = nullptr;
  QLabel* lImpReg = nullptr;
  TForm* dialogo = nullptr;
};

PainelImp& PainelImpAtual() {
  static PainelImp p;
  return p;
}

void AbrirPainelImp(const QString& legenda) {
  PainelImp& p = PainelImpAtual();
  p.dono = std::make_unique<QWidget>();
  p.painel = new QWidget(p.dono.get());
  p.painel->setObjectName(QStringLiteral("pImp"));
  p.lImpTab = new QLabel(p.painel);
  p.lImpTab->setObjectName(QStringLiteral("lImpTab"));
  p.lImpReg = new QLabel(p.painel);
  p.lImpReg->setObjectName(QStringLiteral("lImpReg"));
  auto* layout = new QVBoxLayout(p.painel);
  layout->addWidget(p.lImpTab);
  layout->addWidget(p.lImpReg);
  p.painel->resize(320, 60);
  p.dialogo = AbrirPainelDialogo(nullptr, p.painel, legenda);
  p.dialogo->setWindowFlag(Qt::WindowStaysOnTopHint);
  p.dialogo->show();
}

void MostrarPainelImp(const QString& tabela, const QString& registro) {
  PainelImp& p = PainelImpAtual();
  if (!p.painel) return;
  if (!tabela.isEmpty()) p.lImpTab->setText(tabela);
  p.lImpReg->setText(registro);
}

void FecharPainelImp() {
  PainelImp& p = PainelImpAtual();
  if (p.dialogo) FecharPainelDialogo(p.dialogo, p.dono.get(), p.painel);
  p = PainelImp{};
}
}  // namespace

void ReenviarCaixa1Click() {
  const QDir pasta(QDir(PastaSistema).filePath(QStringLiteral("CaixasExportados")));
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Selecione o Caixa");
  pedido.pasta = pasta.path();
  pedido.extensaoPadrao = QStringLiteral("*.txt");
  pedido.filtro = QStringLiteral("Arquivos de Caixa (*.txt)");
  pedido.varios = true;
  const QStringList arquivos = DialogosAtuais().EscolherArquivo(pedido);
  if (arquivos.isEmpty()) return;
  QString erro;
  for (const QString& arquivo : arquivos) {
    try {
      if (!ReenviarArquivoCaixa(pasta, arquivo)) erro = QStringLiteral("Não foi possível compactar ou enviar ") + arquivo;
    } catch (const std::exception& e) {
      erro = QString::fromUtf8(e.what());
    }
  }
  if (erro.isEmpty()) ExibirMensagem(QStringLiteral("Reenvio concluído"), QStringLiteral("O Caixa foi Reenviado com Sucesso"), 4, 1);
  else ExibirMensagem(QStringLiteral("Reenvio não concluído"), erro, 1, 1);
}

void ReenviarVenda1Click() {
  int codigo = 0;
  QString data;
  PerguntarValor(QStringLiteral("Reenviar vendas do caixa"), QStringLiteral("Data"), QString(), 1, codigo, data);
  if (codigo != 1) return;
  if (!ValidarData(data)) {
    ExibirMensagem(QStringLiteral("Data inválida"), QStringLiteral("Reenvio não foi possível"), 1, 1);
    return;
  }
  const QDate dia = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
  TransacaoGuarda transacao;
  const ResultadoPg vendas = ExecutarMeu(QStringLiteral("select cod from pedsai where dat = $1::date order by cod"),
                                         {dia.toString(Qt::ISODate)});
  for (int i = 0; i < vendas.Linhas(); ++i) DesmarcarVendaIntercambio(TextoEm(vendas, i, 0));
  if (TemColunaExportou(QStringLiteral("desips")) && TemColunaExportou(QStringLiteral("itepedsa")))
    ExecutarMeu(QStringLiteral("update desips set exportou = 0 where coditepedsai in "
                               "(select cod from itepedsa where coalesce(exportou, 0) = 0)"));
  transacao.Confirmar();
}

void IniciarImportao1Click(QMainWindow& janela) {
  if (!VerificarAcesso(QStringLiteral("IniciarImportao"))) return;
  if (ExecutarMeu(QStringLiteral("select 1 from pedsai limit 1")).Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Configurando para importa Venda"),
                   QStringLiteral("Não pode configurar pois essa base já possui vendas, confirme se é essa base mesmo "
                                  "que vai importar"),
                   1, 1);
    return;
  }
  // Asked first: nothing is written before the user's word.
  QStringList tabelas, mudados;
  for (const char* nome : TabelasCodigoImportado) {
    const QString tabela = QString::fromUtf8(nome);
    if (!CodigoAutomaticoIntercambio(tabela)) continue;
    tabelas << tabela;
    mudados << CadastroDaTabelaImportada(tabela);
  }
  const QString titulo = QStringLiteral("Configurando para importar Venda");
  const QString pergunta =
      mudados.isEmpty()
          ? QStringLiteral("A base será marcada para importar vendas.|Deseja continuar?")
          : QStringLiteral("Os códigos de ") + mudados.join(QStringLiteral(", ")) +
                QStringLiteral(" passarão a vir da importação e a base será marcada para importar vendas."
                               "|O sistema será fechado para aplicar as alterações.|Deseja continuar?");
  if (ExibirMensagem(titulo, pergunta, 2, 3) != 1) return;
  if (!QDir().mkpath(PastaImpressao))
    ExibirMensagem(titulo,
                   QStringLiteral("Não foi possível criar a pasta ") + PastaImpressao +
                       QStringLiteral(", verifique se já existe, senão pode cria-la."),
                   1, 1);
  for (const QString& tabela : tabelas) {
    TPerfil(QStringLiteral("\\ini\\tabger.ini")).WriteString(tabela + QStringLiteral(".campos"), QStringLiteral("cod"), QStringLiteral("integer*"));
    TPerfil tabelasIni(QStringLiteral("\\ini\\tabelas.ini"));
    tabelasIni.WriteString(tabela + QStringLiteral(".campos"), QStringLiteral("cod"), QStringLiteral("integer*"));
    tabelasIni.WriteString(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));
  }
  GravarTabelaConfig(QStringLiteral("UsaImpNotFis"), QStringLiteral("1"));
  if (mudados.isEmpty()) {
    ExibirMensagem(titulo, QStringLiteral("A base foi marcada para importar vendas."), 4, 1);
    return;
  }
  QLabel rotuloTabela, rotuloCampo;
  ConferirTabelas(QString(), false, &rotuloTabela, &rotuloCampo, QString());
  AvisarFimParaAplicar(titulo, QStringLiteral("Os códigos de ") + mudados.join(QStringLiteral(", ")) +
                                   QStringLiteral(" passam a vir da importação e a base foi marcada para importar vendas."));
  FinalizarOperacoes(&janela);
}

void RemoverConfiguraodeImportao1Click(QMainWindow& janela) {
  if (!VerificarAcesso(QStringLiteral("RemoverConfiguraodeImportao"))) return;
  QStringList mudados;
  for (const char* nome : TabelasCodigoImportado) {
    const QString tabela = QString::fromUtf8(nome);
    if (!TabelaExisteIntercambio(tabela) || CodigoAutomaticoIntercambio(tabela)) continue;
    mudados << CadastroDaTabelaImportada(tabela);
    TPerfil(QStringLiteral("\\ini\\tabger.ini")).DeleteKey(tabela + QStringLiteral(".campos"), QStringLiteral("cod"));
    TPerfil tabelas(QStringLiteral("\\ini\\tabelas.ini"));
    tabelas.WriteString(tabela + QStringLiteral(".campos"), QStringLiteral("cod"), QStringLiteral("autoinc*"));
    // Without it the next start-up would not compare the schema and the
    // column would stay without its sequence.
    tabelas.WriteString(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));
    Tabela t;
    t.SetTableName(tabela);
    ExcluirPrimeiroSemCodigo(t);
  }
  GravarTabelaConfig(QStringLiteral("UsaImpNotFis"), QStringLiteral("0"));
  const QString base = QStringLiteral("base deixou de ser marcada para importar vendas.");
  AvisarFimParaAplicar(QStringLiteral("Removendo configuração de importação"),
                       mudados.isEmpty() ? QStringLiteral("A ") + base
                                         : QStringLiteral("Os códigos de ") + mudados.join(QStringLiteral(", ")) +
                                               QStringLiteral(" voltam a ser gerados pelo sistema e a ") + base);
  FinalizarOperacoes(&janela);
}

void InstalarIntercambio() {
  DefinirExportacaoCaixaSilenciosa([] { Exportar1Click(false); });
  DefinirPainelImportacao({AbrirPainelImp, MostrarPainelImp, FecharPainelImp});
  Encadear(EtapasInicioAtuais().ParametrosModulos, LigarImprimeVendaFtp);
  DefinirRecalculoImportacao([](bool antes) {
    if (!RegCli.Cadastro[EmpresaAtual].Producao) return;
    if (antes) delete RecalculoValores();
    else CriarRecalculoValores();
  });
}
