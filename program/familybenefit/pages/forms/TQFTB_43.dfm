object QFTB_43: TQFTB_43
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 544
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Blind rate pension periods<.>'
      ''
      'Enter each period in which you or your spouse received the blind rate.')
  end
  object XGrid1: TXGrid
    Tag = 1291
    Left = 8
    Top = 72
    Width = 320
    Height = 160
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 7
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 1
    ColWidths = (
      150
      80
      80)
    Display.Strings = (
      'Recipient|0|0|100|0|F|T|0||||6|1|1|You|F|F|'
      'Start Date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End Date|0|2|10|0|F|F|0|||||-1|0|F|F|')
    OnEnterCell = XGrid1EnterCell
    OnPicklistDropdown = XGrid1PicklistDropdown
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 240
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s0>Who received the blind rate: "You" or one of your spouses,'
      'picked from the list.'
      '<s1>The first day on which the blind rate was received, as dd/mm/yyyy.'
      '<s2>The last day on which the blind rate was received, as dd/mm/yyyy.')
  end
end
