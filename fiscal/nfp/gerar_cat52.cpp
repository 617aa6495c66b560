#include "fiscal/nfp/gerar_cat52.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "foundation/arquivos/pastas.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "platform/impressora_fiscal.h"
#include "platform/memoria_fiscal.h"

namespace {
const QString kMemoriaCat52 = QStringLiteral("Download.MFD");
const QString kEspelhoCat52 = QStringLiteral("Espelho.TXT");
const QString kFormatoDataCat52 = QStringLiteral("dd/MM/yyyy");

ResultadoCat52 FalhaCat52(const QString& etapa) { return {false, {}, etapa}; }

QString ComResultado(const QString& etapa, int resultado) {
  return etapa + QStringLiteral(" (resultado %1).").arg(resultado);
}

// The mirror's lines, without the empty ones.
bool LerEspelho(const QString& arquivo, QStringList& linhas) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  for (QString l : Cp1252::Decodificar(f.readAll()).split(u'\n')) {
    if (l.endsWith(u'\r')) l.chop(1);
    if (!l.isEmpty()) linhas << l;
  }
  return true;
}

bool CopiarInteiro(const QString& origem, const QString& destino) {
  QFile f(origem);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QSaveFile saida(destino);
  if (!saida.open(QIODevice::WriteOnly)) return false;
  saida.write(f.readAll());
  return saida.commit();
}

// The coupon numbers as the library takes them.
bool NumerosCoo(const PedidoCat52& p, int& inicial, int& final_) {
  bool ok1 = false, ok2 = false;
  inicial = p.cooInicial.trimmed().toInt(&ok1);
  final_ = p.cooFinal.trimmed().toInt(&ok2);
  return ok1 && ok2;
}

RegistrosTipoE Registros(const QString& memoria, const QString& arquivo, const QString& inicial,
                         const QString& final_, const PedidoCat52& p) {
  RegistrosTipoE r;
  r.MemFileName = memoria;
  r.ReportFileName = arquivo;
  r.DataInicial = inicial;
  r.DataFinal = final_;
  r.RazaoSocial = p.razaoSocial;
  r.Endereco = p.endereco;
  r.Cmd = QStringLiteral("2");
  return r;
}
}  // namespace

QString PastaNotaFiscalPaulista() {
  const QString pasta = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("NotaFiscalPaulista"),
                                    QStringLiteral("Pasta"))
                            .trimmed();
  return ResolverCaminho(pasta.isEmpty() ? QStringLiteral("\\NFP") : pasta);
}

QString NomeArquivoCat52(const QDate& dia) {
  return QStringLiteral("CAT5207_") + dia.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".txt");
}

bool DatasDoEspelho(const QStringList& linhas, bool segundaFamilia, QString& inicial, QString& final_) {
  const qsizetype recuo = segundaFamilia ? 2 : 3;
  if (linhas.size() < 8) return false;
  inicial = linhas[7].left(10);
  final_ = linhas[linhas.size() - recuo].mid(segundaFamilia ? 19 : 28, 10);
  return inicial.size() == 10 && final_.size() == 10;
}

ResultadoCat52 GerarArquivoCat52(const PedidoCat52& pedido, const QDate& dia,
                                 const std::function<void(int)>& progresso) {
  const QString pasta = PastaNotaFiscalPaulista();
  if (!CriarCaminhoPastas(pasta)) return FalhaCat52(QStringLiteral("Criação da pasta ") + pasta + u'.');
  QTemporaryDir trabalho(ModeloPastaTrabalho(QStringLiteral("NFP")));
  if (!trabalho.isValid()) return FalhaCat52(QStringLiteral("Criação da pasta de trabalho."));
  const QString memoria = trabalho.filePath(kMemoriaCat52);
  const QString gerado = trabalho.filePath(NomeArquivoCat52(dia));
  const std::unique_ptr<ImpressoraFiscal> impressora = AbrirImpressoraFiscal(pedido.porta);
  MemoriaFiscal& biblioteca = MemoriaFiscalEmUso();
  QString inicial, final_;
  progresso(1);
  if (pedido.porCoo) {
    const int baixou = impressora->BaixarMemoria(memoria, QStringLiteral("2"), pedido.cooInicial, pedido.cooFinal,
                                                 QStringLiteral("1"));
    if (baixou < 1) return FalhaCat52(ComResultado(QStringLiteral("Cópia da memória da impressora fiscal"), baixou));
    progresso(2);
    int de = 0, ate = 0;
    if (!NumerosCoo(pedido, de, ate))
      return FalhaCat52(QStringLiteral("COO Inicial e COO Final devem ser números inteiros."));
    const QString espelho = trabalho.filePath(kEspelhoCat52);
    const int texto = biblioteca.GerarTextoPorCoo(memoria, espelho, 1, de, ate);
    QStringList linhas;
    if (texto < 0 || !LerEspelho(espelho, linhas))
      return FalhaCat52(ComResultado(QStringLiteral("Espelho dos cupons"), texto));
    progresso(3);
    if (!DatasDoEspelho(linhas, biblioteca.SegundaFamilia, inicial, final_))
      return FalhaCat52(QStringLiteral("Datas do espelho dos cupons: o espelho não tem as linhas esperadas."));
  } else {
    progresso(2);
    inicial = pedido.dataInicial.toString(kFormatoDataCat52);
    final_ = pedido.dataFinal.toString(kFormatoDataCat52);
    const int baixou = impressora->BaixarMemoria(memoria, QStringLiteral("1"), inicial, final_, QStringLiteral("1"));
    if (baixou < 1) return FalhaCat52(ComResultado(QStringLiteral("Cópia da memória da impressora fiscal"), baixou));
    progresso(3);
  }
  progresso(4);
  const int registros = biblioteca.GerarRegistrosTipoE(Registros(memoria, gerado, inicial, final_, pedido));
  if (registros < 0 || !QFile::exists(gerado))
    return FalhaCat52(ComResultado(QStringLiteral("Registros do arquivo CAT52"), registros));
  const QString destino = QDir(pasta).filePath(NomeArquivoCat52(dia));
  if (!CopiarInteiro(gerado, destino)) return FalhaCat52(QStringLiteral("Gravação de ") + destino + u'.');
  return {true, destino, {}};
}
