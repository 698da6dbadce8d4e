object QFTB_01: TQFTB_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 511
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Do you and your children satisfy the basic FTB eligibility criteria?<.>'
      ''
      'To be eligible for FTB for a child:'
      ''
      '<X10>'#149'<X30>you must be an Australian resident, or hold a visa that'
      '<X30>counts as residence, and live in Australia;'
      '<X10>'#149'<X30>the child must live with you or be an Australian resident,'
      '<X30>and must not have been overseas for more than 26 weeks'
      '<X30>in a row;'
      '<X10>'#149'<X30>you must have had the care of the child for at least 10'
      '<X30>per cent of the time;'
      '<X10>'#149'<X30>the child must be under 21, or a full-time student aged'
      '<X30>21 to 24, and must not receive a pension, benefit or labour'
      '<X30>market program payment.')
  end
end
