#include "sales/order/consulta_cnpj_venda.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "business/sql_meu.h"
#include "foundation/documentos/cpfcnpj.h"
#include "foundation/ini/caminho.h"
#include "foundation/processos.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/formatar.h"
#include "masterdata/parties/troca_dados_cliente.h"

BuscaDocumentoCliente BuscarClienteDocumento(const QString& texto) {
  BuscaDocumentoCliente b;
  b.documento = FormatarCpfCnpj(texto);
  if (!ValidarCpfCnpj(b.documento)) {
    b.situacao = SituacaoDocumentoCliente::Invalido;
    return b;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(ativo::text, '') from cliente where cgc = $1 order by cod limit 1"),
      {b.documento});
  if (r.Linhas() == 0) return b;
  b.codCli = InteiroEm(r, 0, 0);
  const QString ativo = TextoEm(r, 0, 1);
  b.situacao = ativo == QLatin1String("1") || ativo.isEmpty() ? SituacaoDocumentoCliente::Ativo
                                                                 : SituacaoDocumentoCliente::Excluido;
  return b;
}

void RestaurarClienteDocumento(int codCli) {
  ExecutarMeu(QStringLiteral("update cliente set ativo = 1 where cod = $1"), {codCli});
}

QString FormatarDocumentoPorPosicao(const QString& texto) {
  if (texto.contains(QLatin1Char('.'))) return texto;
  if (texto.size() == 11)
    return texto.mid(0, 3) + u'.' + texto.mid(3, 3) + u'.' + texto.mid(6, 3) + u'-' + texto.mid(9, 2);
  if (texto.size() == 14)
    return texto.mid(0, 2) + u'.' + texto.mid(2, 3) + u'.' + texto.mid(5, 3) + u'/' + texto.mid(8, 4) + u'-' +
           texto.mid(12, 2);
  return texto;
}

QString ProgramaDadosCliente(const QString& nome) {
  for (const QString& arquivo : {nome, nome + QStringLiteral(".exe")}) {
    const QFileInfo info(ResolverCaminho(QStringLiteral("\\") + arquivo));
    if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
  }
  return {};
}

QString ArquivoDadosCliente() { return QDir(PastaArquivosTemporarios).filePath(QStringLiteral("DadosCliente.txt")); }

RespostaDadosCliente AguardarDadosCliente(const std::function<void()>& esperando) {
  const QString arquivo = ArquivoDadosCliente();
  for (int esperas = 0; !QFileInfo::exists(arquivo) && esperas < 20; ++esperas) {
    if (esperando) esperando();
    Relogio::Dormir(500);
  }
  Relogio::Dormir(1000);
  RespostaDadosCliente r;
  r.arquivo = QFileInfo::exists(arquivo);
  if (r.arquivo) r.razaoSocial = LerDadosCliente(arquivo).value(QStringLiteral("razao_social")).trimmed();
  return r;
}

bool ConsultaDadosClienteVenda::Iniciar(const QString& documento) {
  if (!Liberado) return false;
  const QString letras = SomenteLetrasNumeros(documento).trimmed();
  const QString programa = Programa();
  if (letras.isEmpty() || programa.isEmpty()) return false;
  Liberado = false;
  const QStringList comando{programa, QStringLiteral("leitura"), ArquivoDadosCliente(), letras};
  QThread* tListar = QThread::create([comando] { ExecutarAguardando(comando, 0); });
  connect(tListar, &QThread::finished, this, [this] { emit terminou(); });
  connect(tListar, &QThread::finished, tListar, &QObject::deleteLater);
  tListar->start();
  return true;
}
