#include "sales/documents/exportacao_pedido.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <optional>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"

namespace {

const QStringList kCamposPedidoExp{"codped", "dat", "codven", "pordes", "valbru", "obs", "fan", "raz", "rua",
                                   "bai", "cep", "codcid", "cgc", "ins", "datcad", "fon", "fax"};
const QStringList kCamposItemExp{"codped", "codmer", "qua", "val", "valcus", "obs"};
const QStringList kDatasExp{"dat", "datcad"};

QString ValorExportado(const QString& campo, const QString& texto) {
  if (kDatasExp.contains(campo) && !texto.isEmpty())
    return QDate::fromString(texto.left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
  QString v = texto;
  v.replace(QStringLiteral("\r\n"), QString(QChar(1))).replace(u'\n', QChar(1));
  return v;
}

// The lines of one record kind; codigos gets the first column (the key).
QStringList LinhasExportadas(const QString& tipo, const QString& sql, const QStringList& campos, QList<int>& codigos) {
  const ResultadoPg r = ExecutarMeu(sql);
  QStringList linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    codigos << InteiroEm(r, i, 0);
    QString l = tipo + QLatin1Char('=');
    for (int c = 0; c < campos.size(); ++c)
      l += campos[c] + QLatin1Char('=') + ValorExportado(campos[c], TextoEm(r, i, c + 1)) + QLatin1Char('\t');
    linhas << l;
  }
  return linhas;
}

QHash<QString, QString> ParesLinha(const QString& resto) {
  QHash<QString, QString> pares;
  for (const QString& par : resto.split(u'\t', Qt::SkipEmptyParts)) {
    const int igual = par.indexOf(u'=');
    if (igual < 0) continue;
    QString valor = par.mid(igual + 1);
    valor.replace(QChar(1), QStringLiteral("\r\n"));
    pares.insert(par.left(igual).toLower(), valor);
  }
  return pares;
}

QVariant DataImportada(const QString& texto) {
  const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

// The file carries the server's plain notation; a value typed elsewhere in
// the workstation's notation is still read.
QVariant NumeroImportado(const QString& texto) {
  if (texto.trimmed().isEmpty()) return {};
  const std::optional<Decimal> simples = Decimal::LerSimples(texto.trimmed());
  return QVariant::fromValue(simples ? *simples : ConverterMoeda(texto));
}

QVariant InteiroImportado(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QVariant(v) : QVariant();
}

// The customer of an order line: updated when its cgc is known, else new.
QVariant ClienteImportado(const QHash<QString, QString>& v) {
  const QVariantList dados{v.value("fan"), v.value("raz"), v.value("rua"), v.value("cep"), InteiroImportado(v.value("codcid")),
                           v.value("cgc"), v.value("ins"), DataImportada(v.value("datcad")), v.value("fon"), v.value("fax")};
  if (!v.value("cgc").trimmed().isEmpty()) {
    const ResultadoPg existente = ExecutarMeu(QStringLiteral("select cod from cliente where cgc = $1 order by cod limit 1"),
                                              {v.value("cgc")});
    if (existente.Linhas()) {
      QVariantList p = dados;
      p << InteiroEm(existente, 0, 0);
      ExecutarMeu(QStringLiteral("update cliente set fan = $1, raz = $2, rua = $3, cep = $4, codcid = $5, cgc = $6, "
                                 "ins = $7, datcad = $8, fon = $9, fax = $10 where cod = $11"),
                  p);
      return InteiroEm(existente, 0, 0);
    }
  }
  const ResultadoPg novo = ExecutarMeu(
      QStringLiteral("insert into cliente (fan, raz, rua, cep, codcid, cgc, ins, datcad, fon, fax) "
                     "values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) returning cod"),
      dados);
  return v.value("cgc").trimmed().isEmpty() ? QVariant() : QVariant(InteiroEm(novo, 0, 0));
}

}  // namespace

QString ArquivoExportacaoPedido() {
  const QString pasta = TIni(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("Geral"), QStringLiteral("LocExp"),
                                                                          QStringLiteral("/media"));
  return ResolverCaminho(pasta + QStringLiteral("/Pedido.txt"));
}

ExportacaoPedido ExportarPedidos(QString& erro) {
  if (TIni(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("Geral"), QStringLiteral("ExpPed"), QStringLiteral("0")) ==
      QLatin1String("0"))
    return ExportacaoPedido::Desligada;
  const QString arquivo = ArquivoExportacaoPedido();
  if (QFile::exists(arquivo)) return ExportacaoPedido::ArquivoExistente;
  // The orders and items are read locked inside the transaction that
  // deletes them: an item added or changed at another workstation meanwhile
  // is either in the file or waits for the export, and a second export run
  // at the same time finds the rows gone instead of sending them again.
  bool gravou = false;
  try {
    TransacaoGuarda transacao;
    QList<int> pedidos, itens;
    QStringList linhas = LinhasExportadas(
        QStringLiteral("pedido"),
        QStringLiteral("select ped.cod, ped.cod codped, dat, ped.codven, pordes, valbru, ped.obs, fan, raz, rua, "
                       "cliente.bai, cep, codcid, cgc, ins, datcad, fon, fax from ped "
                       "left join cliente on cliente.cod = ped.codcli order by ped.cod for update of ped"),
        kCamposPedidoExp, pedidos);
    linhas += LinhasExportadas(QStringLiteral("item"),
                               QStringLiteral("select cod, codped, codmer, quaped qua, val, valcus, obs from iteped "
                                              "order by cod for update"),
                               kCamposItemExp, itens);
    const QByteArray bytes = Cp1252::CodificarSubstituindo(linhas.isEmpty() ? QString() : linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit()) {
      erro = QStringLiteral("Não foi possível gravar ") + arquivo;
      return ExportacaoPedido::Falhou;
    }
    gravou = true;
    QFile lido(arquivo);
    if (!lido.open(QIODevice::ReadOnly) || lido.readAll() != bytes) {
      erro = QStringLiteral("O arquivo gravado não confere: ") + arquivo;
      QFile::remove(arquivo);
      return ExportacaoPedido::Falhou;
    }
    ExecutarMeu(QStringLiteral("delete from iteped where cod = any($1::integer[])"), {VetorPg(itens)});
    ExecutarMeu(QStringLiteral("delete from ped where cod = any($1::integer[])"), {VetorPg(pedidos)});
    transacao.Confirmar();
  } catch (const std::exception& e) {
    // The orders stay: a file left behind would send them twice.
    if (gravou) QFile::remove(arquivo);
    erro = TextoDaFalha(e);
    return ExportacaoPedido::Falhou;
  }
  return ExportacaoPedido::Feita;
}

bool ImportarPedidos(QString& erro) {
  const QString arquivo = ArquivoExportacaoPedido();
  QFile entrada(arquivo);
  if (!entrada.open(QIODevice::ReadOnly)) {
    erro = QStringLiteral("Não foi possível ler ") + arquivo;
    return false;
  }
  const QStringList linhas = Cp1252::Decodificar(entrada.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  entrada.close();
  try {
    TransacaoGuarda transacao;
    QHash<QString, int> novos;
    for (const QString& linha : linhas) {
      const int igual = linha.indexOf(u'=');
      const QString tipo = linha.left(igual).toUpper();
      const QHash<QString, QString> v = ParesLinha(linha.mid(igual + 1));
      if (tipo == QLatin1String("PEDIDO")) {
        const QVariant cliente = ClienteImportado(v);
        const ResultadoPg r = ExecutarMeu(
            QStringLiteral("insert into ped (codcli, dat, codven, pordes, valbru, obs) values ($1, $2, $3, $4, $5, $6) "
                           "returning cod"),
            {cliente, DataImportada(v.value("dat")), InteiroImportado(v.value("codven")), NumeroImportado(v.value("pordes")),
             NumeroImportado(v.value("valbru")), v.value("obs")});
        novos.insert(v.value("codped"), InteiroEm(r, 0, 0));
      } else if (tipo == QLatin1String("ITEM")) {
        ExecutarMeu(QStringLiteral("insert into iteped (codped, codmer, quaped, quaent, val) values ($1, $2, $3, 0, $4)"),
                    {novos.contains(v.value("codped")) ? QVariant(novos.value(v.value("codped"))) : QVariant(),
                     InteiroImportado(v.value("codmer")), NumeroImportado(v.value("qua")), NumeroImportado(v.value("val"))});
      }
    }
    transacao.Confirmar();
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
  QFile::remove(arquivo);
  return true;
}
