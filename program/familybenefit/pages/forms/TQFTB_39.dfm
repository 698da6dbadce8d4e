object QFTB_39: TQFTB_39
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 557
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Periods Overseas for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 48
    Width = 450
    Height = 45
    Text.Strings = (
      'Enter this dependant''s periods overseas since 1 July 1997, the period'
      'of 26 weeks or more in the first row. Leave the return date blank if'
      'the dependant has not returned.')
  end
  object XGrid1: TXGrid
    Tag = 747
    Left = 8
    Top = 97
    Width = 250
    Height = 190
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 11
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      110
      110)
    Display.Strings = (
      'Departure'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Return'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|')
    OnEnterCell = XGrid1EnterCell
  end
  object HelpLbl: TTextLbl
    Left = 270
    Top = 97
    Width = 188
    Height = 150
    Color = 9502719
    Text.Strings = (
      '<s1>The day the dependant left on'
      'the period of 26 weeks or more.'
      '<s2>The day the dependant left on'
      'another period overseas.'
      '<s3>The day the dependant came'
      'back; blank if not returned.')
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 331
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 1
  end
end
