object QDNCBL_15: TQDNCBL_15
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 297
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Based on your answers the following loss information has been'
      'calculated.<.>')
  end
  object XGrid1: TXGrid
    Tag = 582
    Left = 8
    Top = 56
    Width = 450
    Height = 122
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    RowAutoInc = False
    ColWidths = (
      170
      90
      110
      70)
    Display.Strings = (
      'Description of activity|0|0|38|0|T|F|0|||||-1|0|F|F|'
      'Partnership'#13'Sole trader|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Type of loss|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Loss amount|1|1|8|0|T|F|0|F|0|99999999||-1|0|F|F|')
  end
  object Label383: TLabel
    Left = 8
    Top = 204
    Caption = 'Deferred losses partnership activities'
  end
  object Edit383: TTaxEdit
    Tag = 383
    Left = 300
    Top = 200
    Width = 100
    Height = 21
    TabOrder = 1
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label391: TLabel
    Left = 8
    Top = 234
    Caption = 'Deferred losses sole trader activities'
  end
  object Edit391: TTaxEdit
    Tag = 391
    Left = 300
    Top = 230
    Width = 100
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
end
