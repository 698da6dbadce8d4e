object QFTB_19: TQFTB_19
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 577
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Maintenance Action Test for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object XGrid1: TXGrid
    Tag = 745
    Left = 8
    Top = 56
    Width = 450
    Height = 160
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 21
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 3
    ColWidths = (
      110
      100
      100
      255)
    Display.Strings = (
      'Claimant|0|0|100|0|F|T|0||||6|1|1|You|F|F|'
      'Date Entitled to Apply'#13'for Maintenance|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Date When First'#13'Action Taken|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Exemption'#13'Conditions|0|0|100|0|F|T|0||||6|1|6|Violence or fear of violence|Harmful disruptive effect|Trauma associated with proving paternity|Unsuccessfully tried to prove paternity|Conception through artificial insemination|Other exceptional circumstances|F|F|')
    OnEnterCell = XGrid1EnterCell
    OnPicklistDropdown = XGrid1PicklistDropdown
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 252
    Width = 450
    Height = 96
    Color = 9502719
    Text.Strings = (
      '<s0>Enter the maintenance action taken for this dependant.'
      '<s1>Who was entitled to apply for maintenance: "You" or one of your'
      'spouses, picked from the list.'
      '<s2>The date on which you or your spouse were first entitled to claim or'
      'apply for maintenance for this dependant, as dd/mm/yyyy.'
      '<s3>The date on which maintenance action was first taken, as dd/mm/yyyy.'
      '<s4>You have entered the date on which maintenance action was taken: an'
      'exemption condition is not needed as well.'
      '<s5>When you were exempt from taking maintenance action, pick the'
      'condition that applied.')
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 330
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 2
  end
end
