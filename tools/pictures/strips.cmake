# The picture strips of the Tools palettes and the tool bars, and the program's cursors: for each,
# its file (in the data folder's "Pictures"), the size of one picture, the number of pictures and
# which drawing of svg/ stands at which place (places not listed stay blank). Each strip holds its
# pictures side by side, left to right, as the bars and palettes number their buttons. The drawings
# use no saturated red (their red is #dc6060, deepened under the mouse to about #cf4040), so that a
# document's pure red stays told apart from the window's own pictures on a screen grab.
set(GLIM_PICTURE_STRIPS
  # The Tools palette: tool groups, and the tools a group button shows once chosen.
  "tools|18|17|63|0=select,1=points,3=import_image,4=import_vector,5=import_swf,6=import_video,7=rectangle,8=square,9=rounded_rectangle,10=ellipse,11=circle,12=point_by_point,14=freehand,15=star,16=polygon,18=text,19=dynamic_text,20=add_point,21=delete_point,22=add_joint,23=delete_joint,24=transform,31=line,32=curve,37=libraries,38=movie_clip,39=convert_clip,40=button,41=convert_button,42=joints,43=skeleton,44=share_joints,45=unjoin,48=push_button,49=check_box,50=list_box,51=combo_box,52=content_pane,53=slider,54=effects,60=slide_show,61=media_player"
  # The palette of the Wizards and Basic levels.
  "wizard_tools|20|19|9|0=select,1=import_image,2=rectangle,3=ellipse,4=text,5=transform,6=effects,7=libraries,8=fill"
  # The Tools palette's fill button.
  "fill|16|15|1|0=fill"
  # The navigation bar's image buttons: Play, Add Frame, Delete Frame, frame duration, Select Scene.
  "nav_buttons|16|15|5|0=play,1=add_frame,2=delete_frame,3=frame_duration,4=select_scene"
  # The lists bars' level switch (a frame for each skill level: Wizards, Basic, Advanced and the
  # fourth level; only Wizards and Basic take clicks, Advanced lights an "A" tag beside them) and
  # the Wizards level's step switch (no step, then each step lit).
  "style_switch|182|24|4|*=style_switch"
  "wizard_steps|249|25|4|*=wizard_steps"
  # The bars' buttons in their order; the places of the bars' own fields stay blank.
  "lists_large|24|24|18|0=new,1=open,2=save,3=export_web,4=properties,5=score,6=overview,7=actions_overview,8=shape_list,9=keyframe_list,10=undo,11=redo,12=pan,13=zoom,15=help"
  "lists_small|24|24|15|0=new,1=open,2=save,3=export_web,4=properties,5=score,6=overview,7=undo,8=redo,9=pan,10=zoom,12=help"
  "movie_clip_bar|24|24|12|3=properties,4=score,5=undo,6=redo,7=pan,8=zoom,10=parent_movie,11=help"
  "single_step_bar|24|24|11|6=stop,7=step_back,8=step_forward,9=convert_key,10=capture"
  "button_symbol_bar|24|24|13|6=properties,7=undo,8=redo,9=pan,10=zoom,12=help"
  "bones_bar|24|24|11|5=undo,6=redo,7=pan,8=zoom,10=help"
  # The classic tool bar's 75 buttons in their order; the menus show a command's picture beside its
  # item.
  "classic_toolbar|16|15|75|0=select,1=points,2=import_image,3=import_vector,4=import_swf,5=import_video,6=rectangle,7=square,8=rounded_rectangle,9=ellipse,10=circle,11=point_by_point,12=point_by_point_open,13=freehand,14=star,15=polygon,16=freehand_line,17=text,18=dynamic_text,19=add_point,20=delete_point,21=scale,22=rotate,23=flip_h,24=flip_v,25=slant,26=squish,27=perspective,28=line,29=text_effects,30=clip_art,31=animated_clip_art,32=buttons_library,33=web_interfaces,34=movie_clip,35=convert_clip,36=button,37=convert_button,38=push_button,39=check_box,40=list_box,41=combo_box,42=content_pane,43=slider,44=step_back,45=step_forward,46=stop,47=convert_key,48=capture,49=parent_movie,50=new,51=open,52=save,53=export_web,54=properties,55=score,56=overview,57=actions_overview,58=story_board,59=shape_list,60=keyframe_list,61=undo,62=redo,63=pan,64=zoom,65=help,66=motion_script,67=fade_size,68=spin,69=drop_shadow,70=filters,71=blend_mode,72=slide_show,73=media_player,74=effect_3d"
  # The fly-out bars of the Tools palette's groups, a picture per tool in the bar's order.
  "flyout_points|16|16|2|0=points,1=joints"
  "flyout_import|16|16|4|0=import_image,1=import_vector,2=import_swf,3=import_video"
  "flyout_movie_clip|16|16|2|0=movie_clip,1=convert_clip"
  "flyout_button|16|16|2|0=button,1=convert_button"
  "flyout_libraries|16|16|5|0=web_interfaces,1=text_effects,2=clip_art,3=animated_clip_art,4=buttons_library"
  "flyout_shapes|16|16|7|0=circle,1=ellipse,2=square,3=rectangle,4=rounded_rectangle,5=star,6=polygon"
  "flyout_components|16|16|8|0=media_player,1=slide_show,2=content_pane,3=list_box,4=combo_box,5=push_button,6=check_box,7=slider"
  "flyout_freehand|16|16|2|0=freehand,1=freehand_line"
  "flyout_transforms|16|16|7|0=scale,1=rotate,2=flip_h,3=flip_v,4=slant,5=squish,6=perspective"
  "flyout_effects|16|16|7|0=motion_script,1=effect_3d,2=fade_size,3=spin,4=filters,5=blend_mode,6=drop_shadow"
  "flyout_point_by_point|16|16|2|0=point_by_point,1=point_by_point_open"
  "flyout_text|16|16|2|0=text,1=dynamic_text"
  # The directions of "Add Drop Shadow": a framed square and its shadow up and right, down and
  # right, down and left, up and left.
  "shadow_directions|34|34|4|0=shadow_up_right,1=shadow_down_right,2=shadow_down_left,3=shadow_up_left"
  # The bones bar's Draw and Orient buttons: a bone drawn joint by joint, and a bone turning
  # about its joint.
  "bones_modes|16|16|2|0=bones_draw,1=bones_orient"
  # The bars' go-to button (back to the movie or shape it belongs to) and the button symbol bar's
  # Up, Over and Down: a button raised, under the pointer, and pressed.
  "mode_bar_icons|16|16|4|0=go_back,1=state_up,2=state_over,3=state_down"
  # The program's own cursors, 32 x 32, one file each (their hot spots are kept with the code that
  # loads them, ui/widgets/cursor_pictures.cpp). Black ringed in white, so that they show on any
  # picture; the placement cross has a white form for dark pictures.
  "cursor_pen|32|32|1|*=cursor_pen"
  "cursor_bend|32|32|1|*=cursor_bend"
  "cursor_on_outline|32|32|1|*=cursor_on_outline"
  "cursor_over_delete|32|32|1|*=cursor_over_delete"
  "cursor_over_point|32|32|1|*=cursor_over_point"
  "cursor_add_point|32|32|1|*=cursor_add_point"
  "cursor_delete_point|32|32|1|*=cursor_delete_point"
  "cursor_move_point|32|32|1|*=cursor_move_point"
  "cursor_eyedropper|32|32|1|*=cursor_eyedropper"
  "cursor_diagonal|32|32|1|*=cursor_diagonal"
  "cursor_pan|32|32|1|*=cursor_pan"
  "cursor_rotate|32|32|1|*=cursor_rotate"
  "cursor_add_pointer|32|32|1|*=cursor_add_pointer"
  "cursor_placement|32|32|1|*=cursor_placement"
  "cursor_placement_dark|32|32|1|*=cursor_placement_dark"
  "cursor_zoom|32|32|1|*=cursor_zoom"
  "cursor_points|32|32|1|*=cursor_points"
  "cursor_hand|32|32|1|*=cursor_hand"
  "cursor_over_joint|32|32|1|*=cursor_over_joint"
  "cursor_joint|32|32|1|*=cursor_joint"
  "cursor_margin|32|32|1|*=cursor_margin")
