object QFTB_37: TQFTB_37
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 552
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 75
    Text.Strings = (
      '<S12;T1>Your residency periods<.>'
      ''
      'Enter the periods of the income year 1 July 2000 to 30 June 2001 in'
      'which you were, and were not, an Australian resident for social'
      'security purposes. The periods must cover the whole year.')
  end
  object XGrid1: TXGrid
    Tag = 1266
    Left = 8
    Top = 89
    Width = 450
    Height = 170
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 11
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      200
      110
      110)
    Display.Strings = (
      'Residency Status|0|0|30|0|F|T|0||||2|1|2|Not Australian resident|Australian resident|F|F|'
      'Start of Period|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End of Period|0|2|10|0|F|F|0|||||-1|0|F|F|')
    OnClick = XGrid1Click
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 267
    Width = 450
    Height = 60
    Color = 9502719
    Text.Strings = (
      '<s0>Use <Ctrl><Insert> to add a row and <Ctrl><Delete> to delete one.'
      '<s1>Choose whether you were an Australian resident in this period.'
      '<s2>The first day of the period, as dd/mm/yyyy.'
      '<s3>The last day of the period, as dd/mm/yyyy.')
  end
  object CheckBoxNotOz: TCheckBox
    Left = 8
    Top = 335
    Width = 20
    Height = 17
    Tag = 1267
    Visible = False
    TabOrder = 1
  end
end
