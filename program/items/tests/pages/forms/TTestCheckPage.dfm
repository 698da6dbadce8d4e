object TestCheckPage: TTestCheckPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Test payer'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4255
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object NameEdit: TTaxEdit
    Left = 120
    Top = 8
    Width = 200
    Height = 21
    TabOrder = 0
    Tag = 932
    MaxLength = 30
  end
  object AmountEdit: TTaxEdit
    Left = 120
    Top = 36
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 931
    NumericType = ntCurrency
  end
  object XGrid1: TXGrid
    Tag = 410
    Left = 8
    Top = 70
    Width = 430
    Height = 110
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 4
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 2
    ColWidths = (
      300
      100)
    Display.Strings = (
      'Description|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|')
  end
end
