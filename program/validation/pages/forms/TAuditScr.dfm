object AuditScr: TAuditScr
  Left = 0
  Top = 0
  Caption = 'Lodgment'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  VertScrollBar.Margin = 1
  OnDestroy = ChildFormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 8
    Top = 6
    Width = 455
    Height = 345
    Text.Strings = (
      '<T1>Your tax return is now ready to be lodged, but you may like to'
      'review the following items before you lodge it.<.>'
      '<Y230>Click on the item you wish to review and then click on <T1>Next<.> to go to '
      'your answer in the interview. When you have reviewed your answer, '
      'click on <T1>Lodgment<.> in the left-hand navigation bar.'
      '<L14>'
      '<T1>Click on Yes to lodge your return when your review is complete<.>.')
  end
  object ListBox1: TVariableListBox
    Left = 11
    Top = 44
    Width = 447
    Height = 188
    ItemHeight = 16
    Style = lbOwnerDrawVariable
    OnClick = ListBox1Change
    OnDblClick = ListBox1DblClick
    OnDrawItem = ListBox1DrawItem
    OnMeasureItem = ListBox1MeasureItem
  end
  object Image1: TImage
    Left = 444
    Top = 6
    Width = 13
    Height = 13
    Visible = False
  end
end
