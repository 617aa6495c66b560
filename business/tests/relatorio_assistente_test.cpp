// test-label: db
// Grid and data-set text reports by block description: the city break with
// its footers, a level printed for every row, and the type-driven formats.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTableWidget>

#include "business/relatorio_assistente.h"
#include "business/tests/banco_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

const char* const kSaidaRelTexto =
    "[Cobranca]\nrgSai=0\neArq=\\cobranca.txt\neNumColArq=40\neNumLinArq=60\n"
    "[Cobranca.Campos0]\nnom=3|1|\nval=20|1|\n"
    "[Cobranca.Campos1]\nCidade:=1|1|\ncid=9|1|\n"
    "[Cobranca.Controles1]\ncid=\n"
    "[Cobranca.Final1]\nt=Total|1|1||\ns=@SOMA|20|1|%8.2n|VAL\nc=@CAMPO|30|1||CID\n";

class RelatorioAssistenteTeste : public BancoMeu {
protected:
  RelatorioAssistenteTeste() : BancoMeu(Modelo::Vazio) {}
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 5, 6), QTime(9, 5)); });
    nomeAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("NORVEL");
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Comércio Exemplo Ltda";
    filialAnterior = NomeFilial;
    NomeFilial = "Matriz";
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    QCoreApplication::setApplicationName(nomeAnterior);
    Relogio::DefinirAgora({});
    BancoMeu::TearDown();
  }
  void Escrever(const QString& relativo, const QString& texto) {
    QFile f(pasta->Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString(texto).replace("\n", "\r\n").toUtf8());
  }
  QByteArray Ler(const QString& relativo) {
    QFile f(pasta->Arquivo(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The settings dialog is confirmed as it comes.
  QByteArray Imprimir(QTableWidget* grade, TDataSet* dados) {
    dialogos.EsperarModal("ConfigurarImpressao", [](QWidget&) { return static_cast<int>(mrOk); });
    ImprimirRelatorioAssistente(grade, dados, "rRec.ini", "Cobranca");
    return Ler("cobranca.txt");
  }

  DialogosRoteiro dialogos;
  QString nomeAnterior, razaoAnterior, filialAnterior;
};

TEST_F(RelatorioAssistenteTeste, QuebraPorCidadeImprimeOsRodapesDaAnteriorEDaUltima) {
  Escrever("ini/rRec.ini", kSaidaRelTexto);
  conexao->ExecSQL("create table cob_cidades (nom varchar(10), cid varchar(10), val numeric(10,2))");
  conexao->ExecSQL("insert into cob_cidades values ('ANA', 'ARAX', 10.5), ('BIA', 'ARAX', 2), ('CAIO', 'UBERABA', 7)");
  Consulta q;
  q.SQL << "select nom, cid, val from cob_cidades order by cid, nom";
  q.Open();
  CompararComDourado(Imprimir(nullptr, &q), "business/tests/dados/rel_texto_cidades.txt");
}

// A grid whose titles carry the types: "numeric" through the entry's number
// format, a character column cut to the entry's width; a level without
// control fields prints for every row.
TEST_F(RelatorioAssistenteTeste, GradeFormataPeloTipoDaColuna) {
  Escrever("ini/rRec.ini",
           "[Cobranca]\nrgSai=0\neArq=\\cobranca.txt\neNumColArq=40\neNumLinArq=60\n"
           "[Cobranca.Campos0]\nnom=1|1|4\nval=10|0|%9.2n\nfalta=25|0|\n");
  QTableWidget grade(2, 2);
  grade.setHorizontalHeaderLabels({"Nome|NOM|char(10)", "Valor|VAL|numeric"});
  grade.setItem(0, 0, new QTableWidgetItem("ANTONIO"));
  grade.setItem(0, 1, new QTableWidgetItem("1234,5"));
  grade.setItem(1, 0, new QTableWidgetItem("BIA"));
  grade.setItem(1, 1, new QTableWidgetItem("3"));
  CompararComDourado(Imprimir(&grade, nullptr), "business/tests/dados/rel_texto_grade.txt");
}

}  // namespace
