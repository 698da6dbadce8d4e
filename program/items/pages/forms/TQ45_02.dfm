object Q45_02: TQ45_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'C1 - Other Items - Credit for Interest on Tax Paid'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 844
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 24
    Text.Strings = (
      '<T1>Enter the details of each early payment below:<.>')
    OnScreenTag = TextLbl2ScreenTag
  end
  object XGrid1: TXGrid
    Tag = 509
    Left = 8
    Top = 34
    Width = 450
    Height = 198
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    ColWidths = (
      150
      140
      140)
    TitleLines = 2
    Display.Strings = (
      'Date of Payment or '#13' Assessment Issue|0|2|10|67021|F|F|0|||||-1|0|F|F|'
      'Due Date'#13' for Payment|0|2|10|67022|F|F|0|||||-1|0|F|F|'
      'Amount of'#13'Payment|1|1|8|67023|F|F|2|F||||-1|0|F|F|')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 238
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Your interest on early payments:<.><X340>$<X352;V226>'
      '<X0>You must show this amount as income in your 2001-2002 tax return.')
    OnScreenTag = TextLbl2ScreenTag
  end
  object TextLbl3: TTextLbl
    Left = 8
    Top = 282
    Width = 450
    Height = 70
    Text.Strings = (
      '<T1>These are not early payments:<.>'
      '<X8>-<X24>amounts withheld from your pay under PAYG withholding'
      '<X8>-<X24>PAYG instalments'
      '<X8>-<X24>payments under the former PPS or RPS.')
  end
end
